#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"

namespace orvo {

CampaignProgress campaign_progress;
PlayMode play_mode;
int selected_campaign;
int completed_campaign_count;
int chosen_colony_site;

}  // namespace orvo
