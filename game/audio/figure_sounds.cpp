#include "game/audio/figure_sounds.h"

#include <algorithm>

#include "game/audio/sound_class.h"
#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

using namespace SoundClass;

constexpr int kCivilian = FIGURE_DIES | FIGURE_HURT;
constexpr int kWorker = kCivilian | FIGURE_WORKS;
constexpr int kFighter = kCivilian | FIGURE_STRIKES;
constexpr int kStoic = FIGURE_DIES | FIGURE_STRIKES;

int army_kind(const Figure& figure) { return companies[figure.company].enemy_kind; }
int own_kind(const Figure& figure) { return figure.kind; }
int stall_kind(const Figure& figure) { return buildings[figure.agent_for].type - BUILD_FOOD_VENDOR; }
int mine_kind(const Figure& figure) { return buildings[figure.agent_for].type - BUILD_MINT; }
int serves_ares(const Figure& figure) { return kAresGuardians.holds(figure.company); }

struct TypeSounds {
    FigureType type;
    int events;
    std::vector<int> classes;
    int (*choose)(const Figure&) = nullptr;  // among several classes
};

const TypeSounds kTypeSounds[] = {
    {FIG_IMMIGRANT, kCivilian, {Immigrant}},
    {FIG_EMMIGRANT, kCivilian, {Emigrant}},
    {FIG_VAGRANT, kCivilian, {Vagrant}},
    {FIG_CART, kCivilian, {Carter}},
    {FIG_WAREHOUSEMAN, kCivilian, {Carter}},
    {FIG_OXCART, kCivilian, {Carter}},
    {FIG_DELIVERYMAN, kCivilian, {Carter}},
    {FIG_GROWER, kCivilian, {Grower}},
    {FIG_CLERK, kCivilian, {Clerk}},
    {FIG_SUPERINTENDENT, kCivilian, {Superintendent}},
    {FIG_RABBLE, kFighter, {Rabble}},
    {FIG_HOPLITE, kFighter, {Hoplite, AresWarrior}, serves_ares},
    {FIG_HORSEMAN, kStoic, {Horseman}},
    {FIG_COMPETITOR, kCivilian, {Competitor}},
    {FIG_PHILOSOPHER, kCivilian, {Philosopher}},
    {FIG_ATHLETE, kCivilian, {Athlete}},
    {FIG_ACTOR, kCivilian, {Actor}},
    {FIG_CARAVAN, kCivilian, {Caravan}},
    {FIG_TRADESHIP, kCivilian, {TradeShip}},
    {FIG_VAN_FOLLOWER, kCivilian, {CaravanFollower}},
    {FIG_DISGRUNT_CITIZEN, kFighter, {Outlaw}},
    {FIG_THIEF, kFighter, {Outlaw}},
    {FIG_MUGGER, kFighter, {Outlaw}},
    {FIG_VANDAL, kFighter, {Outlaw}},
    {FIG_FISHING_BOAT, kCivilian, {FishingBoat}},
    {FIG_PEDDLER, kCivilian, {Peddler}},
    {FIG_SHEARER, kCivilian, {Shearer}},
    {FIG_MILKER, kCivilian, {Milker}},
    {FIG_HEALER, kCivilian, {Healer}},
    {FIG_AGORAVENDOR,
     kCivilian,
     {FoodVendor, FleeceVendor, OilVendor, WineVendor, ArmsVendor, HorseTrainer},
     stall_kind},
    {FIG_NOBLEMAN, kFighter, {Nobleman}},
    {FIG_WALLGUY, kFighter, {WallGuard}},
    {FIG_BALLISTA, kFighter, {WallGuard}},
    {FIG_ENEMY_ARCHER, kFighter, {GreekArcher, TrojanArcher, PersianArcher, CentaurArcher, AmazonArcher}, army_kind},
    {FIG_ENEMY_INFANTRY,
     kStoic,
     {GreekInfantry, TrojanInfantry, PersianInfantry, CentaurInfantry, AmazonInfantry, AresWarrior},
     army_kind},
    {FIG_ENEMY_INFANTRY, FIGURE_HURT, {GreekInfantry, None, None, None, None, AresWarrior}, army_kind},
    {FIG_ENEMY_HORSEMAN, kStoic, {GreekHorseman, TrojanHorseman, PersianHorseman}, army_kind},
    {FIG_HORSE, kWorker, {Horse}},
    {FIG_URCHIN_COLLECTOR, kCivilian, {UrchinCollector}},
    {FIG_VENDOR_ASSISTANT, kCivilian, {VendorAssistant}},
    {FIG_SHEEP, kCivilian, {Sheep}},
    {FIG_GOAT, kFighter, {Goat}},
    {FIG_BOAR, kFighter, {Boar}},
    {FIG_HUNTER, kFighter, {Hunter}},
    {FIG_WOODCUTTER, kWorker, {Woodcutter}},
    {FIG_TRIREME, kFighter, {Trireme}},
    {FIG_TRIREME,
     FIGURE_HURT | FIGURE_STRIKES,
     {GreekArcher, TrojanArcher, PersianArcher, CentaurArcher, AmazonArcher},
     army_kind},
    {FIG_ARTISAN, kWorker, {Artisan}},
    {FIG_WOLF, kFighter, {Wolf}},
    {FIG_WATERBEARER, kCivilian, {Waterbearer}},
    {FIG_WATCHMAN, kFighter, {Watchman}},
    {FIG_MINER, kWorker, {SilverMiner, Stonecutter, CopperMiner}, mine_kind},
    {FIG_MINER, FIGURE_WORKS, {Artisan}},
    {FIG_ENEMY_TRANSPORT,
     kStoic,
     {GreekTransport, None, PersianTransport, CentaurTransport, AmazonTransport},
     army_kind},
    {FIG_ENEMY_WARSHIP, kFighter, {GreekWarship, None, PersianWarship, CentaurWarship, AmazonWarship}, army_kind},
    {FIG_PRIEST, kCivilian, {Priest}},
    {FIG_PLAGUE_DUDE, kWorker, {PlagueCarrier}},
    {FIG_GOD,
     kFighter,
     {Orvo, Poseidon, Demeter, Apollo, Artemis, Ares, Aphrodite, Hermes, Athena, Hephaestus, Dionysus, Hades},
     own_kind},
    {FIG_MONSTER,
     kFighter,
     {Hydra, Kraken, Cerberus, Cyclops, Minotaur, Medusa, Calydonian, Dragon, Talos, Hector, Scylla, Maenads, None,
      Satyr},
     own_kind},
    {FIG_HERO, kFighter, {Achilles, Hercules, Kbton, Odysseus, Perseus, Theseus}, own_kind},
};

void play_event(int figure_id, FigureEvent event, FigureSound sound) {
    for (const int sound_class : figure_sound_classes(figures[figure_id], event)) {
        play_figure_effect(figure_id, sound_class, sound);
    }
}

FigureSound either(FigureSound first, FigureSound second) { return sound_random_below(2) == 0 ? first : second; }

}  // namespace

std::vector<int> figure_sound_classes(const Figure& figure, FigureEvent event) {
    std::vector<int> heard;
    for (const TypeSounds& row : kTypeSounds) {
        if (row.type != figure.type || !(row.events & event)) continue;
        const std::size_t choice = row.choose ? row.choose(figure) : 0;
        if (choice < row.classes.size() && row.classes[choice] != None) heard.push_back(row.classes[choice]);
    }
    return heard;
}

void play_figure_death_sound(int figure_id) {
    play_event(figure_id, FIGURE_DIES, figures[figure_id].type == FIG_GOD ? FigureSound::Vanish : FigureSound::Death);
}

void play_figure_hurt_sound(int figure_id) { play_event(figure_id, FIGURE_HURT, FigureSound::Hurt); }

void play_figure_attack_sound(int figure_id, bool missile) {
    using enum FigureSound;
    const FigureType type = figures[figure_id].type;
    const bool special = alternative_missiles && (type == FIG_WALLGUY || type == FIG_BALLISTA);
    const FigureSound shot = special ? SpecialAttack : either(Missile, Missile2);
    play_event(figure_id, FIGURE_STRIKES, missile ? shot : either(Strike, Strike2));
}

void play_figure_work_sound(int figure_id) {
    const FigureType type = figures[figure_id].type;
    const bool has_one_sound = type == FIG_HORSE || type == FIG_PLAGUE_DUDE;
    play_event(figure_id, FIGURE_WORKS,
               has_one_sound ? FigureSound::Work : either(FigureSound::Work, FigureSound::Work2));
}

void play_enemy_transport_sound(int figure_id) {
    if (figures[figure_id].type == FIG_ENEMY_TRANSPORT) play_event(figure_id, FIGURE_STRIKES, FigureSound::Unload);
}

void play_god_figure_sound(int figure_id, FigureSound sound) {
    if (figures[figure_id].type == FIG_GOD && sound >= FigureSound::Appear && sound <= FigureSound::Miss) {
        play_event(figure_id, FIGURE_STRIKES, sound);
    }
}

}  // namespace orvo
