#include "game/ui/advisors/request_dialog.h"

#include "game/economy/city.h"
#include "game/scenario/events/requests.h"
#include "game/ui/kit/message_box.h"

namespace orvo {
namespace {

struct RequestBox {
    int text;  // in TextGroup::MessageBoxes
    bool asks = false;
};

constexpr RequestBox kSendGoods{6, true};

// By the readiness codes from -1 down.
constexpr RequestBox kBoxes[] = {{8},   {14, true}, {12},  {10},  {100}, {98},       {157},
                                 {159}, {161},      {163}, {165}, {169}, {167, true}};

}  // namespace

void show_request_dialog(int code, int event) {
    // A request that is not due asks nothing, and leaves the soldiers' request as it stands.
    if (code == READINESS_NOT_DUE) return;
    city.soldier_request_flag = 0;
    if (-code > std::ssize(kBoxes)) return;
    const RequestBox box = code > 0 ? kSendGoods : kBoxes[-code - 1];
    open_message_box(box.text, box.asks ? confirm_request : nullptr, box.asks ? 2 : 0, code > 0 ? code - 1 : event);
}

void request_row_action(int row) {
    if (row < 0 || row >= active_requests.count) return;
    show_request_dialog(request_readiness_of_row(row), active_requests.rows[row].event_index);
}

}  // namespace orvo
