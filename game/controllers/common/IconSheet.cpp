/*
 * Builds the whole sheet once in Start, as child nodes of its own node. A running top edge moves
 * down past each room's title and rows, so the rooms stack without overlapping. It reads the lists
 * ResourceManager fills in its Awake, which must have run first.
 */
#include "game/controllers/common/IconSheet.h"

#include <memory>
#include <string>

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/common/ResourceManager.h"

namespace game {

namespace {
constexpr float kTitleHeight = 44;
constexpr float kMargin = 20;
}  // namespace

void IconSheet::Bind(engine::Binder& binder) {
  binder.Value("perLine", perLine);
  binder.Value("cell", cell);
}

void IconSheet::Start() {
  engine::Node& sheet = GetNode();
  float top = -sheet.Size().y / 2 + kMargin;
  // Centre of the first column, with the grid centred on the sheet: 15 cells of 70 are 1050 wide,
  // so it is -525 + 35 = -490.
  float left = -(static_cast<float>(perLine) * cell) / 2 + cell / 2;
  for (int room = 0; room < ResourceManager::kRooms; ++room) {
    auto title = std::make_unique<engine::Node>("Room" + std::to_string(room));
    title->SetSize({sheet.Size().x - 2 * kMargin, kTitleHeight});
    title->SetLocalPosition({0, top + kTitleHeight / 2});
    engine::Label& label = title->AddLabel();
    label.text = "Room " + std::to_string(room);
    label.fontSize = 30;
    label.bold = true;
    label.align = engine::HAlign::kLeft;
    label.color = {60, 47, 42, 255};
    sheet.AddChild(std::move(title));
    top += kTitleHeight;
    const ResourceManager::IconList& icons = ResourceManager::Instance->RoomIcons(room);
    for (size_t i = 0; i < icons.size(); ++i) {
      auto icon = std::make_unique<engine::Node>(icons[i] ? icons[i]->name : "missing");
      int column = static_cast<int>(i) % perLine;
      int line = static_cast<int>(i) / perLine;
      icon->SetSize({cell - 4, cell - 4});
      icon->SetLocalPosition({left + static_cast<float>(column) * cell,
                              top + static_cast<float>(line) * cell + cell / 2});
      icon->AddImage().sprite = icons[i];
      icon->GetImage()->preserveAspect = true;
      sheet.AddChild(std::move(icon));
    }
    // Rounds the line count up, so a part-filled line keeps its full height: 29 icons at 15 per
    // line take 2 lines, 140 plus a gap of 10.
    top += static_cast<float>((icons.size() + perLine - 1) / perLine) * cell + 10;
  }
}

}  // namespace game
