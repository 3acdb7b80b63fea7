/*
 * Switches the layers and the state of a grid cell, and crosses clues out. Cells begin without
 * layers of their own; ShowLayer copies one from the model on demand, and hiding keeps the copy
 * for the next use.
 */
#include "play/classic/grid_puzzle.h"

// The member pointer names the same layer in this cell and in the model, so one function serves
// all four.
bool Cell::ShowLayer(Handle<Node> Cell::*layer, const Cell& model) {
    const bool missing = !(this->*layer);
    if (missing) this->*layer = (model.*layer)->Instantiate(GetNode()).At(0, 0).Scaled(1);
    (this->*layer)->Show();
    return missing;
}

void Cell::SetColor(const Cell& model, Color paint) {
    state = kColoured;
    if (ShowLayer(&Cell::color, model)) color->Get<Image>().color = paint;
    ShowLayer(&Cell::cover, model);
}

void Cell::SetWrong(const Cell& model) {
    state = kWrong;
    ShowLayer(&Cell::wrong, model);
}

void Cell::SetUnused(const Cell& model) {
    state = kUnused;
    // A newly made layer would cover an existing wrong mark, so that mark is raised again.
    if (ShowLayer(&Cell::unused, model) && wrong) wrong->BringToFront();
}

void Cell::Hide() {
    state = kUnused;
    for (const Handle<Node>& layer : {cover, color, wrong, unused}) {
        if (layer) layer->Hide();
    }
}

void Cell::ShowUnused() const {
    if (unused) unused->Show();
}

void Cell::ClearUnused() const {
    if (unused && state != kAlwaysUnused) unused->Hide();
}

void Number::Cross(bool c) {
    crossed = c;
    GetNode().Get<Text>().color = crossed ? Color{crossColor, crossColor, crossColor} : kWhite;
    cross->SetShown(crossed);
}
