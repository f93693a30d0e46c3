#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/searches.h"
#include "game/economy/storage/storage.h"
#include "game/figures/carriers/carts.h"
#include "game/myth/monuments/part_model.h"

namespace orvo {
namespace {

constexpr int kSmallestLoad = 100;
constexpr int kLargestLoad = 400;
constexpr int kCartWaitTicks = 30;
constexpr int kPartnerSearchLimit = 9999;  // a squared distance

// A part that needs less marble than the smallest load shares the rest with its neighbours.
bool shares_marble(const MonumentModel& part) { return part.need().marble > 0 && part.need().marble < kSmallestLoad; }

Materials undelivered(const MonumentModel& part) {
    const Building& site = part.record();
    const Materials& need = part.need();
    return {need.timber - site.delivered_timber, need.marble - site.delivered_marble,
            need.sculpture - site.delivered_sculpture};
}

// The entry of `lacking` that this figure is bringing; null when it is no cart of a material.
int* brought_by(const Figure& cart, Materials& lacking) {
    return cart.type == FIG_CART ? lacking.of_good(cart.kind) : nullptr;
}

bool is_shared_marble(const MonumentModel& part, const Figure& cart) {
    return cart.kind == GOOD_MARBLE && shares_marble(part);
}

std::int32_t* free_cart_slot(Building& site) {
    std::int32_t* slot = std::find(site.carts.begin(), site.carts.end(), 0);
    return slot != site.carts.end() ? slot : nullptr;
}

bool has_no_carts(const Building& site) {
    return std::all_of(site.carts.begin(), site.carts.end(), [](int cart) { return cart == 0; });
}

bool is_same_work(const Building& a, const Building& b) { return a.type == b.type && a.phase == b.phase; }

bool accept_delivery(const MonumentModel& part, int cart_id) {
    Materials lacking = undelivered(part);
    for (std::int32_t& slot : part.record().carts) {
        if (!slot) continue;
        const Figure& cart = figures[slot];
        int* left = brought_by(cart, lacking);
        const bool wanted = left && *left > 0;
        if (slot == cart_id && (wanted || (left && is_shared_marble(part, cart)))) return true;
        if (wanted) {
            *left -= cart.amount;
        } else {
            slot = 0;
        }
    }
    const int* left = lacking.of_good(figures[cart_id].kind);
    std::int32_t* slot = free_cart_slot(part.record());
    if (!left || *left <= 0 || !slot) return false;
    *slot = cart_id;
    return true;
}

// Whether a cart on its way to the part's partner brings this part's marble too.
bool share_partner_marble(const MonumentModel& part) {
    const int marble = part.need().marble;
    if (marble <= 0 || kSmallestLoad / marble <= 1) return false;
    const auto partner = part_model_of_building(part.record().partner);
    if (!partner || !is_same_work(partner->record(), part.record()) || partner->need().marble != marble) return false;

    bool covered = false;
    for (std::int32_t& slot : partner->record().carts) {
        if (!slot) continue;
        const Figure& cart = figures[slot];
        if (cart.destination_building != partner->building()) {
            slot = 0;
        } else if (accept_delivery(*partner, slot) && cart.kind == GOOD_MARBLE) {
            covered = true;
        }
    }
    return covered;
}

enum class Share { Reserve, Deliver };

// Gives one part's worth of this part's marble to the nearest like part that has none coming.
void find_marble_partner(const MonumentModel& part, Share share) {
    const Building& site = part.record();
    Building* nearest = nullptr;
    int nearest_distance = kPartnerSearchLimit;
    const int root = monument_root(part.building());
    for (int id = root; id < root + monument_layout_part_count(site.type); ++id) {
        // A gap in the monument's run of parts ends the search with no one found.
        const auto other = part_model_of_building(id);
        if (!other) return;
        Building& candidate = other->record();
        if (&candidate == &site || candidate.phase != site.phase || other->need().marble != part.need().marble) {
            continue;
        }
        if (candidate.delivered_marble != 0 || !has_no_carts(candidate)) continue;
        if (share == Share::Reserve && candidate.partner) {
            const Building& supplier = buildings[candidate.partner];
            if (is_same_work(supplier, site) && supplier.carts[0]) continue;
            candidate.partner = 0;
        }
        const TilePos step = candidate.pos() - site.pos();
        const int distance = step.x * step.x + step.y * step.y;
        if (distance >= nearest_distance) continue;
        nearest = &candidate;
        nearest_distance = distance;
    }
    if (!nearest) return;
    if (share == Share::Reserve) {
        nearest->partner = part.building();
    } else {
        nearest->delivered_marble = part.need().marble;
    }
}

int add_to_train(int leader, OxcartAction role) {
    const int id = create_figure(kPlayerRuler, FIG_OXCART, figures[leader].x, figures[leader].y, DIR_S, true);
    if (!id) return 0;
    figures[id].action = role;
    figures[id].leader = leader;
    return id;
}

// Only one cart a day leaves for all the monuments of the city.
int send_material_cart(int building, int good, int amount) {
    if (city.last_monument_cart_day == calendar.day) return 0;
    const int storage = find_storage_holding_good(building, good, true, std::min(amount, kLargestLoad)).building;
    if (!storage) return 0;
    const std::optional<TilePos> gate = monument_exit_tile(building);
    if (!gate) return 0;

    const TilePos start = buildings[storage].road_tile();
    const int cart_id = create_figure(kPlayerRuler, FIG_CART, start.x, start.y, DIR_S, true);
    if (!cart_id) return 0;
    Figure& cart = figures[cart_id];
    const int ox = add_to_train(cart_id, OxcartAction::Ox);
    const int wagon = ox ? add_to_train(ox, OxcartAction::Wagon) : 0;
    if (wagon) {
        figures[wagon].kind = good;
        cart.amount = amount - storage_take_good(storage, good, amount);
    }
    if (cart.amount <= 0) {
        cart.mark_removed();
        return 0;
    }

    cart.action = CartAction::ToMonument;
    cart.kind = good;
    cart.agent_for = storage;
    cart.action_timer = kCartWaitTicks;
    cart.set_destination(*gate);
    cart.destination_building = building;
    cart.route_mode = ROUTE_MONUMENT_SITE;
    city.last_monument_cart_day = calendar.day;
    return cart_id;
}

// The load of the cart that was sent and booked, or 0.
int order_cart(const MonumentModel& part, int good, int lacking) {
    std::int32_t* slot = free_cart_slot(part.record());
    if (lacking <= 0 || !slot) return 0;
    const int smallest = good == GOOD_SCULPTURE ? 0 : kSmallestLoad;
    *slot = send_material_cart(part.building(), good, std::clamp(lacking, smallest, kLargestLoad));
    return *slot ? figures[*slot].amount : 0;
}

void unload(const MonumentModel& part, Figure& cart) {
    Building& site = part.record();
    if (is_shared_marble(part, cart)) {
        int shares = cart.amount / part.need().marble;
        if (site.delivered_marble == 0) {
            site.delivered_marble = part.need().marble;
            --shares;
        }
        for (; shares > 0; --shares) find_marble_partner(part, Share::Deliver);
    } else if (cart.kind == GOOD_MARBLE) {
        site.delivered_marble += cart.amount;
    } else if (cart.kind == GOOD_TIMBER) {
        site.delivered_timber += cart.amount;
    } else {
        site.delivered_sculpture += cart.amount;
    }
    cart.amount = 0;
    cart.mark_removed();
}

// Calls visit(Figure&, int& lacking) for each booked cart that is still of use, and frees the other slots.
template <class Visit>
void for_each_useful_cart(const MonumentModel& part, Materials& lacking, Visit visit) {
    for (std::int32_t& slot : part.record().carts) {
        if (!slot) continue;
        Figure& cart = figures[slot];
        int* left = brought_by(cart, lacking);
        if (left && (*left > 0 || is_shared_marble(part, cart))) {
            visit(cart, *left);
        } else {
            slot = 0;
        }
    }
}

}  // namespace

Materials MonumentModel::outstanding_needs() const {
    Materials lacking = undelivered(*this);
    for (const int slot : record().carts) {
        int* left = brought_by(figures[slot], lacking);
        if (left && *left > 0) *left -= figures[slot].amount;
    }
    if (lacking.marble != 0 && share_partner_marble(*this)) lacking.marble = 0;
    return lacking;
}

bool monument_part_accept_delivery(int building, int cart) {
    const auto part = part_model_of_building(building);
    return part && accept_delivery(*part, cart);
}

bool MonumentModel::request_materials() const {
    Materials lacking = undelivered(*this);
    for_each_useful_cart(*this, lacking, [](const Figure& cart, int& left) {
        if (left > 0) left -= cart.amount;
    });
    if (lacking.none_lacking() || (lacking.marble != 0 && share_partner_marble(*this))) return true;

    if (order_cart(*this, GOOD_TIMBER, lacking.timber)) return true;
    if (const int load = order_cart(*this, GOOD_MARBLE, lacking.marble)) {
        const int shares = load / std::max(need().marble, 1);
        for (int i = 1; i < shares; ++i) find_marble_partner(*this, Share::Reserve);
        return true;
    }
    return order_cart(*this, GOOD_SCULPTURE, lacking.sculpture) != 0;
}

bool MonumentModel::materials_complete() const {
    Materials lacking = undelivered(*this);
    for_each_useful_cart(*this, lacking, [&](Figure& cart, int& left) {
        if (cart.action != CartAction::AtMonument) return;
        left -= cart.amount;
        unload(*this, cart);
    });
    return lacking.none_lacking();
}

bool monument_part_request_materials(int building) {
    const auto part = part_model_of_building(building);
    return part && part->request_materials();
}

bool monument_part_materials_complete(int building) {
    const auto part = part_model_of_building(building);
    return part && part->materials_complete();
}

}  // namespace orvo
