/*
 * Declares Field, a struct holding one QString name, through the Text header.
 */
#pragma once

#include "platform/Text.h"

struct Field
{
    QString name;
};
