#include "game/persistence/Save.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/core/BreedManager.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/orders/Car.hpp"
#include "game/persistence/PoolRecord.hpp"
#include "game/persistence/SaveKeys.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "game/ui/Utils.hpp"

namespace game {
namespace {

void writePosition(engine::KeyValueStore& store, const engine::GameObject& o, const std::string& prefix, size_t n) {
    const engine::Vec3 p = o.transform().localPosition();
    store.setFloat(SaveKeys::Key(prefix, n, "posx"), p.x);
    store.setFloat(SaveKeys::Key(prefix, n, "posy"), p.y);
}

void writeOwnPart(engine::KeyValueStore& store, const engine::GameObject& o, size_t n) {
    if (const auto* record = o.getComponent<PoolRecord>()) record->SaveRecord(store, n);
}

}  // namespace

void Save::start() { TakeManagers(); }

engine::KeyValueStore& Save::store() { return engine().store(); }

bool Save::SaveGame() {
    if (game == nullptr) TakeManagers();
    SaveDataGame();
    SavePath();
    SaveBarn();
    SaveMachines();
    SaveObjectHavoc();
    SaveFuitTree();
    SaveCar();
    SaveTrangTri();
    if (!store().save()) {
        const auto& why = store().refusal() ? store().refusal() : store().problem();
        engine().log().error("the farm could not be saved" + (why ? ": " + *why : std::string()));
        return false;
    }
    return true;
}

void Save::SaveDataGame() {
    engine::KeyValueStore& s = store();
    if (game != nullptr) {
        s.setInt("Level", game->level);
        s.setInt("Gold", game->gold);
        s.setInt("Ruby", game->ruby);
        s.setInt("Experiecce", game->experience);
        s.setInt("Hasexperiece", game->hasExperienced);
    }
    for (size_t i = 0; buy != nullptr && i < 7; ++i) {
        s.setInt(SaveKeys::Key("Mchuong", i), buy->arrayMaxShopChuong[i]);
        s.setInt(SaveKeys::Key("Manimal", i), buy->arrayMaxShopAnimal[i]);
        s.setInt(SaveKeys::Key("Mmaymoc", i), buy->arrayMaxShopMayMoc[i]);
        s.setInt(SaveKeys::Key("Nchuong", i), buy->arrayNumberShopChuong[i]);
        s.setInt(SaveKeys::Key("Nanimal", i), buy->arrayNumberShopAnimal[i]);
        s.setInt(SaveKeys::Key("Nmaymoc", i), buy->arrayNumberShopMayMoc[i]);
    }
    if (breed != nullptr) {
        for (const auto& c : BreedManager::Counters()) {
            if (!c.saveKey.empty()) s.setInt(c.saveKey, breed->*c.member);
        }
        s.setInt("totalstorage", breed->totalStorage);
        s.setInt("totalbreed", breed->totalBreed);
        s.setString("statebreed", Utils::FlagText(breed->stateStorage));
    }
    if (crop != nullptr) {
        for (const auto& c : CropManager::Counters()) s.setInt(c.saveKey, crop->*c.member);
        s.setInt("storage", crop->numberStoreFood);
        s.setString("statestorage", Utils::FlagText(crop->stateStoreFood));
        s.setInt("totalfood", crop->totalFood);
    }
}

void Save::SavePath() {
    engine::KeyValueStore& s = store();
    EachChild(path, [&s](const engine::GameObject& plot, size_t n) {
        writePosition(s, plot, "Patch", n);
        s.setString(SaveKeys::Key("Patch", n, "enable"), Utils::FlagText(plot.activeSelf()));
        writeOwnPart(s, plot, n);
    });
}

void Save::SaveBarn() {
    engine::KeyValueStore& s = store();
    EachChild(barn, [&s](const engine::GameObject& pen, size_t n) {
        s.setString(SaveKeys::Key("Barn", n, "enable"), Utils::FlagText(pen.activeSelf()));
        if (!pen.activeSelf()) return;
        writePosition(s, pen, "Barn", n);
        // Every child but the last is an animal's slot.
        for (size_t k = 0; k + 1 < pen.childCount(); ++k) {
            s.setString(SaveKeys::SlotKey("Animal", n, k, "enable"), Utils::FlagText(pen.child(k)->activeSelf()));
        }
        writeOwnPart(s, pen, n);
    });
}

void Save::SaveMachines() {
    engine::KeyValueStore& s = store();
    EachChild(machines, [&s](const engine::GameObject& machine, size_t n) {
        s.setString(SaveKeys::Key("Machines", n, "enable"), Utils::FlagText(machine.activeSelf()));
        writePosition(s, machine, "Machines", n);
        if (machine.activeSelf()) writeOwnPart(s, machine, n);
    });
}

void Save::SaveObjectHavoc() {
    engine::KeyValueStore& s = store();
    EachChild(objecthavoc, [&s](const engine::GameObject& obstacle, size_t n) {
        s.setString(SaveKeys::Key("Objecthavoc", n), Utils::FlagText(obstacle.activeSelf()));
    });
}

void Save::SaveFuitTree() {
    engine::KeyValueStore& s = store();
    EachChild(fruittree, [&s](const engine::GameObject& tree, size_t n) {
        s.setString(SaveKeys::Key("Fruittree", n, "enable"), Utils::FlagText(tree.activeSelf()));
        writePosition(s, tree, "Fruittree", n);
        if (tree.activeSelf()) writeOwnPart(s, tree, n);
    });
}

void Save::SaveCar() {
    const engine::GameObject* truck = car.get();
    const Car* c = truck != nullptr ? truck->getComponent<Car>() : nullptr;
    if (c == nullptr) return;
    store().setString("Carstate", Utils::FlagText(c->state));
    store().setInt("Cargold", c->goldVend);
    store().setInt("Carexperiece", c->experience);
}

void Save::SaveTrangTri() {
    engine::KeyValueStore& s = store();
    EachChild(trangtri, [&s](const engine::GameObject& decoration, size_t n) {
        s.setString(SaveKeys::Key("TrangTri", n), Utils::FlagText(decoration.activeSelf()));
        writePosition(s, decoration, "TrangTri", n);
    });
}

}  // namespace game
