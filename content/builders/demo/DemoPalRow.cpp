/*
 * Passes a pal's place, name and face on to the row's widgets; the row keeps no copy of them and
 * leaves its button's clicks to whoever listens.
 */
#include "builders/demo/DemoPalRow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"

void DemoPalRow::Bind(engine::ui::NodeBinder& b) {
  b.BindOwn(button);
  b.Bind(rankTxt, "rankTxt");
  b.Bind(faceImg, "faceImg");
  b.Bind(nameTxt, "nameTxt");
}

void DemoPalRow::Show(int rank, const std::string& name) {
  rankTxt->SetText(std::to_string(rank));
  nameTxt->SetText(name);
}

void DemoPalRow::SetFace(engine::SpriteRef face) { faceImg->SetSprite(std::move(face)); }
