#pragma once

#include "engine/engine.h"

// The pieces of a colouring puzzle on a grid.

// Each layer is copied from a template cell when it is first needed, and only shown again after that.
class Cell : public Component {
public:
    enum State { kWrong = -2, kBlank = 0, kColoured = 1, kUnused = 2, kAlwaysUnused = 3 };

    Handle<Node> cover, color, wrong, unused;
    int state = kBlank;

    void SetColor(const Cell& model, Color paint);
    void SetWrong(const Cell& model);
    void SetUnused(const Cell& model);
    void Hide();
    void ShowUnused() const;
    void ClearUnused() const;

private:
    // Returns whether the layer had to be made.
    bool ShowLayer(Handle<Node> Cell::*layer, const Cell& model);
};

// A clue; the node's own text shows it.
class Number : public Component {
public:
    Handle<Node> cross;
    int num = 0;
    bool crossed = false;
    float crossColor = 0.5F;

    void Cross(bool c);
    void Start() override { GetNode().Get<Text>().SetNumber(num); }
};

// Marks a button of the palette.
class Colorbutton : public Component {};
