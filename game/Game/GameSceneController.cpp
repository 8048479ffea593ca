// SPDX-License-Identifier: MIT
#include "game/Game/GameSceneController.h"

#include "base/Log.h"
#include "engine/Data/EnumNames.h"
#include "engine/Input/Input.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Data/RoomData.h"
#include "game/Game/HouseTour.h"
#include "game/Game/RoomSwipe.h"
#include "game/House/CameraController.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Management/GameManager.h"
#include "game/Management/InputManager.h"
#include "game/Map/Map.h"
#include "game/Map/Place.h"
#include "game/Map/PlaceButton.h"
#include "game/Menu/EventMenu.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/ReviewMenu.h"
#include "game/Menu/SupermarketMenu.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterDeath.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialObject.h"
#include "game/Tutorial/TutorialOffer.h"
#include "game/Tutorial/TutorialTouchScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Callback = GameSceneController::Callback;

// Without a supermarket menu in the scene the request is dropped; no flow waits for an answer, so
// nothing stalls.
void OpenSupermarket()
{
    if (SupermarketMenu* market = SupermarketMenu::instance()) {
        market->Open();
    }
}

// A missing menu counts as closed, so taps and swipes on the map go on as if no shop covered it.
bool IsSupermarketOpen()
{
    const SupermarketMenu* market = SupermarketMenu::instance();
    return market != nullptr && market->isOpen();
}

// The seasonal-event screen answers at once when it has nothing to show.
void OpenEventScreen(Callback closed)
{
    if (EventMenu* announcement = EventMenu::instance()) {
        announcement->Open(std::move(closed));
    } else {
        // With no event menu the callback still has to run, or ClosingPrompt would never get its
        // turn.
        closed();
    }
}

void OpenReviewPrompt()
{
    if (ReviewMenu* review = ReviewMenu::instance()) {
        (void)review->Open();
    }
}

// ---- Menus whose callback a flow waits on. A menu ignores an Open while it is open and a Close while
// it is closed, and never calls back then; a flow would stay busy for good, so it goes on at once.

void OpenThen(Orvalis::MenuBase* menu, Callback shown)
{
    // A missing menu counts as shown too, so the flow goes on without it. In this branch the
    // callback runs before OpenThen returns, so callers must have their state ready first.
    if (menu == nullptr || menu->isOpen()) {
        shown();
        return;
    }
    menu->Open(std::move(shown));
}

void CloseThen(Orvalis::MenuBase* menu, Callback hidden)
{
    if (menu == nullptr || !menu->isOpen()) {
        hidden();
        return;
    }
    menu->Close(std::move(hidden));
}

// Each step looks the overlay up afresh instead of capturing it, so a callback that comes later
// holds no old pointer. OpenThen and CloseThen accept a null result.
Orvalis::MenuBase* Overlay()
{
    return Orvalis::LoadingMenu::instance();
}

// The tour opens with the spotlight on the pet.
void MarkPetForTour(Character& pet)
{
    const std::string step = TutorialManager::instance()->TargetStep("pet");
    // An empty step leaves the pet unmarked, and the component check keeps it from getting a
    // second TutorialObject.
    if (!step.empty() && pet.gameObject()->GetComponent<TutorialObject>() == nullptr) {
        pet.gameObject()->AddComponent<TutorialObject>()->Setup(step, TutorialObject::Type::World);
    }
}

// The rooms stand apart on the one navigation mesh, with no way from one to another: a pet sent to
// another room's spawn point would only run to the edge of the room it is in. It steps into the new
// room in front of the back wall and runs from there.
constexpr engine::Vector3 roomEntry{0.0f, 0.0f, 1.5f};

// SetupHouse installs this as the house's way of moving the pet. It takes currentRoom() to be the
// room the pet is going to, so the house must have switched rooms before calling it.
void MovePetInto(engine::Vector3 position, float facing, House::Callback arrived)
{
    Character* pet = Character::instance();
    const Room* room = House::instance()->currentRoom();
    if (room != nullptr && pet->agent() != nullptr) {
        const engine::Vector3 centre = room->transform()->position();
        const engine::Vector3 at = pet->transform()->position();
        // The room is a square around its centre, measured on x and z with height ignored. If
        // halfSize were 5 and the centre at x = 20, a pet at x = 14 would be 6 away and be warped
        // in, while one at x = 16 would run from where it stands.
        const bool inside = std::abs(at.x - centre.x) <= HouseTemplate::halfSize &&
                            std::abs(at.z - centre.z) <= HouseTemplate::halfSize;
        if (!inside) {
            (void)pet->agent()->Warp(centre + roomEntry);
        }
    }
    pet->Move(MovementMode::Run, position, facing, std::move(arrived));
}

// Membership in the given room is checked as well as the component, because a long ray can go on
// into a neighbouring room. A slot found there gives null, like a hit on anything else.
Slot* SlotOf(const engine::RaycastHit& hit, const Room& room)
{
    Slot* slot = hit.collider->gameObject()->GetComponent<Slot>();
    const std::vector<Slot*> slots = room.slots();
    return slot != nullptr && std::find(slots.begin(), slots.end(), slot) != slots.end() ? slot : nullptr;
}

// A hit may land on the place's own collider or on its button; both lead to the same Place, and
// anything else gives null.
Place* PlaceOf(const engine::RaycastHit& hit)
{
    engine::GameObject* object = hit.collider->gameObject();
    if (Place* place = object->GetComponent<Place>()) {
        return place;
    }
    const PlaceButton* button = object->GetComponent<PlaceButton>();
    return button != nullptr ? button->place() : nullptr;
}

void ReportToTutorial(const Place& place)
{
    if (auto* target = place.gameObject()->GetComponent<TutorialObject>()) {
        target->Interact(0);
    }
}

// Returns all hits rather than the nearest, since callers pass over colliders that mean nothing to
// them. Without a camera the list is empty and their loops do nothing.
std::vector<engine::RaycastHit> HitsUnderPointer(std::uint32_t layers)
{
    const engine::Camera* camera = CameraController::instance()->cameraObject();
    if (camera == nullptr) {
        return {};
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::pointerPosition());
    return engine::Physics::RaycastAll(ray, GameSceneController::rayLength, layers);
}

bool IsPointerOverInterface()
{
    return InputManager::instance()->isPointerOverGUI();
}

} // namespace

// The clip has to be set before this runs; afterwards it is read again only when a minigame is
// left with Exit.
void GameSceneController::Start()
{
    Orvalis::AudioManager::instance()->PlayMusic(houseMusic, audioFadeTime);
}

// These handlers capture a plain this, which holds only because OnDisable drops the subscriptions.
// The flows' callbacks can come back much later and therefore go through a Handle.
void GameSceneController::OnEnable()
{
    taps = InputManager::OnTap.Add([this] { OnTap(); });
    presses = InputManager::OnPress.Add([this] { OnPress(); });
    swipes = InputManager::OnDeltaDrag.Add([this](engine::Vector2 direction) { OnDeltaDrag(direction); });
}

void GameSceneController::OnDisable()
{
    taps.Reset();
    presses.Reset();
    swipes.Reset();
}

// A flag and not a counter: a single Done frees the scene however many Busy calls came before, so
// a flow must check interactable before it starts.
void GameSceneController::Busy()
{
    interactable = false;
}

// Also opens the gate for the first time: interactable starts out false, and ArmDeathAndEvent
// calls this once the scene is set up.
void GameSceneController::Done()
{
    interactable = true;
}

// ---- Set-up: each step starts when the one before has called back.

void GameSceneController::Setup()
{
    // The chain runs through SetupHouse, SetupPet, ShowStatus and ArmDeathAndEvent. A step that
    // never calls back leaves interactable false, and the house then ignores gestures.
    engine::Log::Info("GameSceneController: setting the scene up");
    TutorialManager::instance()->Setup();
    MarkPetForTour(*Character::instance());
    // The callback may outlive the controller; the handle then yields null and the chain simply
    // ends.
    engine::Handle<GameSceneController> self(this);
    House::instance()->Setup([self] {
        if (GameSceneController* controller = self.get()) {
            controller->SetupHouse();
        }
    });
}

void GameSceneController::SetupHouse()
{
    House* house = House::instance();
    Character* pet = Character::instance();
    // The pet takes its place only now, after the house's set-up has called back, since its agent
    // needs the baked navigation mesh to stand on.
    for (Room* room : house->rooms()) {
        if (room->data()->type == RoomType::Home && pet->agent() != nullptr &&
            room->spawnPoint() != nullptr) {
            (void)pet->agent()->Warp(room->spawnPoint()->position());
        }
    }
    // Installed before SetupPet shows the first room, so the house has its way of moving the pet
    // from the first SetRoom on.
    house->petMove(MovePetInto);
    HouseTour::Join(*house, Map::instance());
    if (TutorialMenu* tour = TutorialMenu::instance(); tour != nullptr && tour->touchScreen() != nullptr) {
        engine::Handle<GameSceneController> self(this);
        // The touch screen learns from the result whether its drag started a flow; a controller
        // that is gone answers false.
        tour->touchScreen()->dragSink([self](engine::Vector2 direction) {
            GameSceneController* controller = self.get();
            return controller != nullptr && controller->TutorialDrag(direction);
        });
    }
    SetupPet();
}

void GameSceneController::SetupPet()
{
    engine::Handle<GameSceneController> self(this);
    // Shared by both paths below, so the set-up carries on to the status display whether or not
    // there was a saved look.
    const auto showHome = [self] {
        House::instance()->SetRoom(RoomType::Home, [self] {
            engine::Log::Info("GameSceneController: the house is shown");
            if (GameSceneController* controller = self.get()) {
                controller->ShowStatus();
            }
        });
    };
    if (!GameManager::instance()->hasGameData()) {
        engine::Log::Error("GameSceneController: no saved game to dress the pet from");
        showHome();
        return;
    }
    // The room is shown from the callback, so the pet has its look on before the house appears.
    Character::instance()->Setup([showHome] {
        const CharacterBodyGameData& look = GameManager::instance()->gameData().character.body;
        engine::Log::Info(
            "GameSceneController: the pet stands dressed in {} with {} clothes and {} complements", look.skin,
            look.cloth.size(), look.complements.size());
        showHome();
    });
}

void GameSceneController::ShowStatus()
{
    engine::Handle<GameSceneController> self(this);
    // Already open (a screen opened it during start-up), the display would never call back.
    OpenThen(GameMenu::instance(), [self] {
        if (GameSceneController* controller = self.get()) {
            controller->ArmDeathAndEvent();
        }
    });
}

void GameSceneController::ArmDeathAndEvent()
{
    if (CharacterDeath* death = Character::instance()->deathController()) {
        // The flag goes up before the state is checked, and both wait until the status display is
        // open.
        death->isSetup = true;
        death->CheckDeathState();
    }
    engine::Handle<GameSceneController> self(this);
    // The callback can run inside this call, for instance when there is no event menu;
    // ClosingPrompt then comes before the Done below. Otherwise Done does not wait for the event
    // screen to close.
    OpenEventScreen([self] {
        if (GameSceneController* controller = self.get()) {
            controller->ClosingPrompt();
        }
    });
    Done();
    engine::Log::Info("GameSceneController: the house takes gestures");
}

void GameSceneController::ClosingPrompt()
{
    // At most one prompt appears per start: the tutorial offer first, then the guest's question,
    // then the review.
    if (TutorialOffer::Ask()) {
        return;
    }
    const Orvalis::UserData* user = Orvalis::UserManager::instance()->data();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // Only the key's presence counts, not its value. A guest who was asked before, a registered
    // user and a start without user data all fall through to the review prompt.
    if (user != nullptr && user->type == Orvalis::UserType::Guest && !store.HasKey(registerGuestKey)) {
        if (Orvalis::MessageMenu* dialog = Orvalis::MessageMenu::instance()) {
            dialog->Open(registerGuestKey, std::function<void()>{});
        }
        // A failed write is only logged; as long as the key is absent, a later start can ask
        // again.
        if (engine::Status kept = store.SetInt(registerGuestKey, 1); !kept) {
            engine::Log::Error("GameSceneController: could not remember the guest question: {}",
                               kept.error());
        }
        return;
    }
    OpenReviewPrompt();
}

// ---- Gestures.

void GameSceneController::OnTap()
{
    // Past these gates, the hits are taken in the order the ray query returns them, and the first
    // that counts ends the search: a slot of the current room, or a place while the map is open.
    if (IsPointerOverInterface() || !TutorialManager::instance()->allowTap() || !interactable) {
        return;
    }
    Room* room = House::instance()->currentRoom();
    const bool mapShown = Map::instance()->isOpen();
    for (const engine::RaycastHit& hit : HitsUnderPointer(layers)) {
        if (Slot* slot = room != nullptr ? SlotOf(hit, *room) : nullptr) {
            // Busy must come before SetSlot: if the callback ran inside that call, a later Busy
            // would undo its Done and lock the scene.
            Busy();
            engine::Handle<GameSceneController> self(this);
            room->SetSlot(slot, SlotInteractionType::Interact, [self] {
                if (GameSceneController* controller = self.get()) {
                    controller->Done();
                }
            });
            return;
        }
        Place* place = PlaceOf(hit);
        // A place only counts from the city view: a minigame left with Exit returns to the open map.
        if (place == nullptr || !mapShown) {
            continue;
        }
        // The shop opens as a menu over the map and does not set the busy state; IsSupermarketOpen
        // is what holds back the other places and the swipe home while it is up.
        if (place->isSupermarket()) {
            ReportToTutorial(*place);
            OpenSupermarket();
            return;
        }
        if (IsSupermarketOpen()) {
            return;
        }
        // Nothing since the check at the top has changed interactable, so SetGame does not refuse
        // here and the tutorial hears only of a launch that began.
        SetGame(place->minigame());
        ReportToTutorial(*place);
        return;
    }
}

void GameSceneController::OnPress()
{
    if (IsPointerOverInterface() || !TutorialManager::instance()->allowPress() || !interactable) {
        return;
    }
    Room* room = House::instance()->currentRoom();
    if (room == nullptr) {
        return;
    }
    Slot* slot = nullptr;
    Surface* surface = nullptr;
    // The loop does not stop at a match: slot and surface are collected separately, and a later
    // hit of the same kind replaces an earlier one.
    for (const engine::RaycastHit& hit : HitsUnderPointer(layers)) {
        if (Slot* hitSlot = SlotOf(hit, *room)) {
            slot = hitSlot;
        }
        Surface* hitSurface = hit.collider->gameObject()->GetComponent<Surface>();
        // Only the current room's two walls and floor count, so a surface of another room along
        // the ray is passed over.
        if (hitSurface != nullptr && (hitSurface == room->leftWall() || hitSurface == room->rightWall() ||
                                      hitSurface == room->floor())) {
            surface = hitSurface;
        }
    }
    engine::Handle<GameSceneController> self(this);
    // Serves whichever branch runs. When neither a slot nor a surface was hit, Busy is not called
    // and there is nothing to release.
    auto done = [self] {
        if (GameSceneController* controller = self.get()) {
            controller->Done();
        }
    };
    // The slot wins over the surface: a press on furniture that also hits the floor beneath it
    // edits the furniture, not the floor covering.
    if (slot != nullptr) {
        Busy();
        room->SetSlot(slot, SlotInteractionType::Edit, done);
    } else if (surface != nullptr) {
        Busy();
        surface->Interact(done);
    }
}

void GameSceneController::OnDeltaDrag(engine::Vector2 direction)
{
    // While the tutorial runs, swipes come in through TutorialDrag from its touch screen, so the
    // player's own drags are dropped here.
    if (IsPointerOverInterface() || TutorialManager::instance()->isTutorial()) {
        return;
    }
    // In the house, a closed status display means a care menu is up: the drag is the soap's or the
    // food's over the pet, not for the house.
    const GameMenu* display = GameMenu::instance();
    // With the map open this test is skipped, and a scene without a status display lets the drag
    // through.
    if (!Map::instance()->isOpen() && display != nullptr && !display->isOpen()) {
        return;
    }
    (void)Swipe(direction);
}

// Skips the gates of OnDeltaDrag, but Swipe still refuses while another flow is running.
bool GameSceneController::TutorialDrag(engine::Vector2 direction)
{
    return Swipe(direction);
}

// Tries three ways in turn: close the map, change rooms, open the map. The direction matters only
// in the house; with the map open, a swipe either way leads back.
bool GameSceneController::Swipe(engine::Vector2 direction)
{
    Map* map = Map::instance();
    engine::Handle<GameSceneController> self(this);
    if (map->isOpen()) {
        // The tutorial's swipes skip the interface gate; the map must not close under the supermarket.
        if (!interactable || IsSupermarketOpen()) {
            return false;
        }
        Busy();
        engine::Log::Info("GameSceneController: back to the house");
        map->Close([self] {
            if (GameSceneController* controller = self.get()) {
                // The city's ambience lasts until the map has closed, and only then does the null
                // clip replace it.
                controller->Done();
                Orvalis::AudioManager::instance()->PlayAmbient(nullptr, audioFadeTime);
            }
        });
        return true;
    }
    House* house = House::instance();
    const Room* room = house->currentRoom();
    if (room == nullptr || room->data() == nullptr) {
        return false;
    }
    const RoomType shown = room->data()->type;
    // A room in the swipe's direction takes precedence; the way to the city is considered only
    // when RoomSwipe has no target.
    if (const std::optional<RoomType> target = RoomSwipe::Target(shown, direction)) {
        if (!interactable) {
            return false;
        }
        Busy();
        engine::Log::Info("GameSceneController: {} to {}", engine::EnumName(shown),
                          engine::EnumName(*target));
        house->SetRoom(*target, [self] {
            if (GameSceneController* controller = self.get()) {
                controller->Done();
            }
        });
        return true;
    }
    // The city is reached from Home alone: the same swipe in another room, with no target there,
    // returns false and changes nothing.
    if (shown != RoomType::Home || !RoomSwipe::LeadsToCity(direction) || !interactable) {
        return false;
    }
    Busy();
    engine::Log::Info("GameSceneController: out to the city");
    // Started together with the opening, so the sound fades in while the map appears instead of
    // after it.
    Orvalis::AudioManager::instance()->PlayAmbient(cityAmbient, audioFadeTime);
    map->Open([self] {
        if (GameSceneController* controller = self.get()) {
            controller->Done();
        }
    });
    return true;
}

// ---- Minigames.

void GameSceneController::SetGame(Minigame minigame)
{
    if (!interactable) {
        return;
    }
    // Stays in force through the whole round, restarts included. It is released only when the
    // scene fails to load or when the player leaves with Exit.
    Busy();
    engine::Log::Info("GameSceneController: starting {}", engine::EnumName(minigame));
    engine::Handle<GameSceneController> self(this);
    // The overlay has to be up before the house is switched off, or the player would see it
    // vanish.
    OpenThen(Overlay(), [self, minigame] {
        GameSceneController* controller = self.get();
        if (controller == nullptr) {
            return;
        }
        controller->SetActive(false);
        MinigameScenes::Load(minigame, [self, minigame](bool loaded) {
            GameSceneController* still = self.get();
            if (still == nullptr) {
                return;
            }
            if (!loaded) {
                // Nothing to play: the city comes back as it was.
                engine::Log::Error("GameSceneController: the {} scene did not load",
                                   engine::EnumName(minigame));
                // The children come back while the overlay still hides them, and gestures are
                // accepted only after it has closed.
                still->SetActive(true);
                CloseThen(Overlay(), [self] {
                    if (GameSceneController* back = self.get()) {
                        back->Done();
                    }
                });
                return;
            }
            // The round begins once the overlay is gone, so none of it runs unseen behind it.
            CloseThen(Overlay(), [self, minigame] {
                Orvalis::AudioManager::instance()->PlayAmbient(nullptr, audioFadeTime);
                if (GameSceneController* playing = self.get()) {
                    playing->StartRound(minigame);
                }
            });
        });
    });
}

// Called for the first round and again after each restart, handing over a new end callback each
// time.
void GameSceneController::StartRound(Minigame minigame)
{
    engine::Handle<GameSceneController> self(this);
    MinigameManager::instance()->Initialize(minigame, [self, minigame](MinigameEndResponse response) {
        if (GameSceneController* controller = self.get()) {
            controller->OnMinigameEnd(minigame, response);
        }
    });
}

void GameSceneController::OnMinigameEnd(Minigame minigame, MinigameEndResponse response)
{
    engine::Log::Info("GameSceneController: {} answered {}", engine::EnumName(minigame),
                      engine::EnumName(response));
    engine::Handle<GameSceneController> self(this);
    // Unloading and loading again gives the round a fresh scene. The house's objects stay off and
    // interactable stays false, because the player has not left the minigame.
    if (response == MinigameEndResponse::Restart) {
        OpenThen(Overlay(), [self, minigame] {
            MinigameScenes::Unload(minigame, [self, minigame] {
                MinigameScenes::Load(minigame, [self, minigame](bool) {
                    CloseThen(Overlay(), [self, minigame] {
                        if (GameSceneController* controller = self.get()) {
                            controller->StartRound(minigame);
                        }
                    });
                });
            });
        });
        return;
    }
    // Any answer besides Restart and Exit changes nothing here: the minigame's scene stays loaded
    // and the house stays hidden.
    if (response != MinigameEndResponse::Exit) {
        return;
    }
    Orvalis::AudioManager* audio = Orvalis::AudioManager::instance();
    // Exit leads back to the open map, so the city's ambience returns along with the house music;
    // both fades begin before the overlay is asked to open.
    audio->PlayAmbient(cityAmbient, audioFadeTime);
    audio->PlayMusic(houseMusic, audioFadeTime);
    OpenThen(Overlay(), [self, minigame] {
        MinigameScenes::Unload(minigame, [self] {
            // The house's objects are switched on only after the minigame's scene is unloaded, and
            // still behind the overlay, so the two are not seen together.
            if (GameSceneController* controller = self.get()) {
                controller->SetActive(true);
            }
            CloseThen(Overlay(), [self] {
                // Loaded before Done, so the tutorial step is requested before taps and swipes are
                // accepted again.
                TutorialManager::instance()->LoadTutorial(cityTutorialStep);
                if (GameSceneController* controller = self.get()) {
                    controller->Done();
                    engine::Log::Info("GameSceneController: back in the city");
                }
            });
        });
    });
}

// Works on the children and leaves the controller's own object alone, so its gesture subscriptions
// stay alive during a minigame. That is why interactable has to stay false for the length of the
// round.
void GameSceneController::SetActive(bool value)
{
    // A copy: switching a child on runs its hooks, which may add objects under the controller.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        child->gameObject()->SetActive(value);
    }
}
