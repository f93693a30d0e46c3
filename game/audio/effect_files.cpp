#include "game/audio/effect_files.h"

#include <algorithm>
#include <iterator>

#include "game/audio/sound_class.h"

namespace orvo {
namespace {

using namespace SoundClass;
using enum FigureSound;

std::string effect_path(const std::string& name) { return "audio\\wavs\\" + name + ".wav"; }

std::string city_sound_path(const std::string& name) { return "audio\\ambient\\layer2\\" + name + ".wav"; }

struct NamedSound {
    FigureSound sound;
    std::string name;
};
using Sounds = std::vector<NamedSound>;

template <class Row>
std::vector<Row> operator+(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Most sounds come in two variants, "1" and "2".
Sounds strikes(const std::string& stem) { return {{Strike, stem + "1"}, {Strike2, stem + "2"}}; }
Sounds missiles(const std::string& stem) { return {{Missile, stem + "1"}, {Missile2, stem + "2"}}; }
Sounds work(const std::string& stem) { return {{Work, stem + "1"}, {Work2, stem + "2"}}; }
Sounds four_attacks(const std::string& stem) {
    return strikes(stem + "_atk") + Sounds{{Missile, stem + "_atk3"}, {Missile2, stem + "_atk4"}};
}
Sounds one_attack(const std::string& stem) { return {{Strike, stem + "_attack"}, {Strike2, stem + "_attack"}}; }

Sounds wounds(const std::string& hurt, const std::string& death) { return {{Hurt, hurt}, {Death, death}}; }
Sounds wounds(const std::string& stem) { return wounds(stem + "_hit", stem + "_die"); }
Sounds common_wounds(int number) {
    return wounds("gen_hit" + std::to_string(number), "gen_die" + std::to_string(number));
}

Sounds fighter(const std::string& stem) { return strikes(stem + "_atk") + wounds(stem); }
Sounds brawler(const std::string& stem) { return one_attack(stem) + wounds(stem); }
Sounds warship(const std::string& stem) {
    return strikes(stem + "_volley") + missiles(stem + "_hand") + wounds(stem + "_hit", "ship_sink");
}
Sounds transport() { return {{Load, "trans_load"}, {Unload, "trans_unload"}, {Death, "ship_sink"}}; }
Sounds monster(const std::string& stem) { return four_attacks(stem) + wounds(stem); }
Sounds god(const std::string& stem) {
    return four_attacks(stem) + Sounds{{Hurt, stem + "_hit"},
                                       {Appear, stem + "_mat"},
                                       {Vanish, stem + "_demat"},
                                       {Sanctify, stem + "_sanctify"},
                                       {Curse, stem + "_curse"}};
}

struct ClassSounds {
    std::vector<int> classes;
    Sounds sounds;
};

std::vector<ClassSounds> soldier_sounds() {
    return {
        {{WallGuard}, missiles("archer_volley") + wounds("archer") + Sounds{{SpecialAttack, "archer_special"}}},
        {{Rabble, GreekArcher},
         strikes("rabble_rock") + missiles("greek_hand") + wounds("rabble_rock_hit", "rabble_die")},
        {{Hoplite, GreekInfantry}, strikes("hop_spear") + wounds("hop_spear_hit", "hop_die")},
        {{Horseman, GreekHorseman}, strikes("horse_sword") + wounds("horse_sword")},
        {{Trireme, GreekWarship}, warship("tri")},
        {{PersianWarship, AmazonWarship, CentaurWarship}, warship("warship")},
        {{GreekTransport, AmazonTransport, CentaurTransport}, transport() + Sounds{{Hurt, "ship_hit"}}},
        {{PersianTransport}, transport()},
        {{TrojanInfantry}, strikes("troj_sword") + wounds("troj_sword")},
        {{TrojanArcher}, strikes("troj_jav_throw") + wounds("troj_jav")},
        {{TrojanHorseman}, fighter("troj_horse")},
        {{PersianInfantry}, fighter("pers_inf")},
        {{PersianArcher}, strikes("pers_missile") + wounds("pers_missile")},
        {{PersianHorseman}, strikes("pers_cav_atk") + wounds("pers_cav_", "pers_cav_die")},
        {{AmazonInfantry}, strikes("am_warr_atk") + Sounds{{Death, "am_warr_die"}}},
        {{AmazonArcher}, strikes("am_volley") + wounds("am_hit", "am_arch_die")},
        {{CentaurInfantry}, strikes("cent_sword") + wounds("cent_sword")},
        {{CentaurArcher}, strikes("cent_volley") + wounds("cent_hit", "cent_arch_die")},
        {{AresWarrior}, fighter("ares_warr")},
    };
}

std::vector<ClassSounds> myth_sounds() {
    return {
        {{Achilles}, fighter("H_achilles")},
        {{Hercules}, fighter("H_hercules")},
        {{Kbton}, fighter("H_kbton")},
        {{Odysseus}, fighter("H_odysseus")},
        {{Perseus}, fighter("H_perseus")},
        {{Theseus}, fighter("H_theseus")},
        {{Kraken}, monster("M_kraken") + Sounds{{Appear, "M_kraken_appear"}}},
        {{Maenads}, monster("M_maenads")},
        {{Medusa}, monster("M_medusa")},
        {{Minotaur}, monster("M_minotaur")},
        {{Scylla}, monster("M_scylla")},
        {{Talos}, monster("M_talos")},
        {{Cerberus}, monster("M_cerberus")},
        {{Cyclops}, monster("M_cyclops")},
        {{Hydra}, monster("M_hydra")},
        {{Hector}, monster("M_hector")},
        {{Calydonian}, monster("M_calydonian")},
        {{Dragon}, monster("M_dragon")},
        {{Satyr}, monster("satyr")},
    };
}

std::vector<ClassSounds> god_sounds() {
    return {
        {{Orvo}, god("G_orvo")},
        {{Poseidon}, god("G_poseidon")},
        {{Hades}, god("G_hades")},
        {{Demeter}, god("G_demeter")},
        {{Athena}, god("G_athena")},
        {{Apollo}, god("G_apollo")},
        {{Artemis}, god("G_artemis")},
        {{Ares}, god("G_ares")},
        {{Aphrodite}, god("G_aphrodite")},
        {{Hephaestus}, god("G_hephaestus")},
        {{Hermes}, god("G_hermes")},
        {{Dionysus}, god("G_dionysus")},
        {{Orvo, Poseidon, Demeter, Athena, Apollo, Artemis, Ares, Aphrodite, Hephaestus, Hermes, Dionysus},
         {{Miss, "G_miss"}}},
    };
}

std::vector<ClassSounds> walker_sounds() {
    return {
        {{Actor}, wounds("actor")},
        {{Boar}, brawler("boar")},
        {{Hunter}, brawler("boar_hunter")},
        {{FishingBoat, TradeShip, UrchinCollector}, wounds("ship_hit", "ship_sink")},
        {{Goat}, brawler("goat")},
        {{Horse}, wounds("horse") + Sounds{{Work, "horse_nay"}}},
        {{Nobleman}, brawler("nobleman")},
        {{Outlaw}, brawler("outlaw")},
        {{Sheep}, wounds("sheep")},
        {{Caravan}, wounds("trade_donkey")},
        {{Wolf}, brawler("wolf")},
        {{Watchman}, one_attack("watchman")},
        {{ArmsVendor, Emigrant, Peddler, SilverMiner, Waterbearer}, common_wounds(1)},
        {{Artisan, FleeceVendor, Philosopher, Stonecutter}, common_wounds(2)},
        {{Athlete, FoodVendor, PlagueCarrier, Superintendent}, common_wounds(3)},
        {{Carter, Milker, OilVendor, CaravanFollower}, common_wounds(4)},
        {{Clerk, Grower, Priest, Woodcutter, WineVendor}, common_wounds(5)},
        {{Competitor, Healer, Spare87, Vagrant}, common_wounds(6)},
        {{CopperMiner, HorseTrainer, Shearer, VendorAssistant}, common_wounds(7)},
        {{Spare68, Immigrant, Watchman}, common_wounds(8)},
        {{Artisan}, work("artisan")},
        {{CopperMiner}, work("copperminer")},
        {{SilverMiner}, work("silverminer")},
        {{Stonecutter}, work("stonecutter")},
        {{Woodcutter}, work("treecutter")},
        {{PlagueCarrier}, {{Work, "plagued_faint"}}},
    };
}

struct BuildingSoundRow {
    const char* name;
    BuildingType first;
    BuildingType last = first;
};

constexpr BuildingSoundRow kBuildingSounds[] = {
    {"city1", BUILD_HOUSE1, BUILD_HOUSE7},
    {"elite1", BUILD_ELITE_VACANT, BUILD_ELITE_HOUSE4},
    {"recreation1", BUILD_REC_AREA, BUILD_REC_AREA_23},
    {"recreation1", BUILD_AVENUE},
    {"recreation1", BUILD_BOULEVARD, BUILD_DORIC_COLUMN},
    {"recreation1", BUILD_IONIC_COLUMN, BUILD_CORIN_COLUMN},
    {"bird5", BUILD_FARMS, BUILD_CARROT_FARM},
    {"rustling1", BUILD_ORCHARD},
    {"shearing3", BUILD_SHEEP_FARM},
    {"goatherd1", BUILD_GOAT_FARM},
    {"urchin1", BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR},
    {"hunting1", BUILD_HUNTING_LODGE},
    {"mint1", BUILD_MINT},
    {"marble1", BUILD_STONECUTTER_WORKHOUSE},
    {"foundry1", BUILD_FOUNDRY},
    {"timber_mill1", BUILD_TIMBER_MILL},
    {"wagon4", BUILD_WINERY, BUILD_SCULPTURE_STUDIO},
    {"artisan_guild1", BUILD_CONSTRUCTION_GUILD},
    {"storage_cart1", BUILD_GRANARY, BUILD_STOREHOUSE_BAY},
    {"dock1", BUILD_DOCK, BUILD_DOCK_HOUSE},
    {"trade1", BUILD_TRADING_POST},
    {"agora_gen1", BUILD_AGORA_SMALL, BUILD_AGORA_LARGE},
    {"agora_gen1", BUILD_FOOD_VENDOR},
    {"agora_fleece1", BUILD_FLEECE_VENDOR},
    {"agora_oil", BUILD_OIL_VENDOR},
    {"agora_wine2", BUILD_WINE_VENDOR},
    {"agora_arms1", BUILD_ARMS_VENDOR},
    {"agora_horse1", BUILD_HORSE_TRAINER},
    {"fountain1", BUILD_FOUNTAIN1, BUILD_FOUNTAIN2},
    {"infirmary2", BUILD_INFIRMARY},
    {"college", BUILD_COLLEGE},
    {"thtr_mumbl3", BUILD_DRAMA_SCHOOL},
    {"gym1", BUILD_GYMNASIUM},
    {"wrestling", BUILD_STADIUM},
    {"podium1", BUILD_PODIUM},
    {"drama1", BUILD_THEATRE},
    {"sanctuary1", BUILD_LARGE_SANC, BUILD_SMALL_SANC_GOD15},
    {"sanctuary1", BUILD_ALTAR},
    {"sanctuary1", BUILD_HEROES_HALL},
    {"palace2", BUILD_PALACE},
    {"maintenance1", BUILD_SUPER_OFFICE},
    {"tax3", BUILD_TAX_OFFICE},
    {"defensive1", BUILD_GUARDPOST},
    {"defensive1", BUILD_GATEHOUSE, BUILD_TOWER},
    {"dig3", BUILD_HORSE_RANCH},
    {"horse1", BUILD_HORSE_CORRAL},
    {"armory1", BUILD_ARMORY},
    {"trireme1", BUILD_WARSHIP_WHARF},
};

}  // namespace

std::vector<UiEffectFile> ui_effect_files() {
    return {
        {UiEffect::Button, effect_path("button")},
        {UiEffect::Collapse, effect_path("collapse")},
        {UiEffect::Earthquake, effect_path("d_earthquake")},
        {UiEffect::Flood, effect_path("d_flood")},
        {UiEffect::Landslide, effect_path("d_landslide")},
        {UiEffect::Lava, effect_path("d_lava")},
        {UiEffect::PlaceBuilding, effect_path("place_building")},
        {UiEffect::Fire, effect_path("fire")},
        {UiEffect::Recreation, city_sound_path("recreation1")},
        {UiEffect::ArcherImpact, effect_path("archer_impact")},
    };
}

std::vector<FigureEffectFile> figure_effect_files(FigureFamily family) {
    std::vector<ClassSounds> rows;
    switch (family) {
        case FigureFamily::Fighters: rows = soldier_sounds() + myth_sounds(); break;
        case FigureFamily::Gods: rows = god_sounds(); break;
        case FigureFamily::Walkers: rows = walker_sounds(); break;
    }
    std::vector<FigureEffectFile> files;
    for (const auto& [classes, sounds] : rows) {
        for (const int sound_class : classes) {
            for (const auto& [sound, name] : sounds) files.push_back({sound_class, sound, effect_path(name)});
        }
    }
    return files;
}

std::vector<FigureEffectFile> figure_effect_files() {
    std::vector<FigureEffectFile> files;
    for (const FigureFamily family : {FigureFamily::Fighters, FigureFamily::Gods, FigureFamily::Walkers}) {
        std::ranges::copy(figure_effect_files(family), std::back_inserter(files));
    }
    return files;
}

std::vector<BuildingSoundFile> building_sound_files() {
    std::vector<BuildingSoundFile> files;
    for (const BuildingSoundRow& row : kBuildingSounds) {
        for (int type = row.first; type <= row.last; ++type) {
            files.push_back({static_cast<BuildingType>(type), city_sound_path(row.name)});
        }
    }
    return files;
}

std::vector<BuildingSoundFile> building_alternate_sound_files() { return {{BUILD_ALTAR, city_sound_path("altar")}}; }

}  // namespace orvo
