#pragma once
// The settings of each plug-in's object that a recipe may give, by field name.

#include <span>

#include "examples/recordmaker/RecipeSetting.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

std::span<const RecipeSetting<orbalis::CZelvoraExtension>> OrbalisSettings();
std::span<const RecipeSetting<varneth::CZelvoraExtension>> VarnethSettings();
