#pragma once
// What the commands that draw do once zvhost has read their command line (host/cli/ holds
// their names, options and help).

class CCommandContext;

int RunGui(CCommandContext& context);
int RunEdit(CCommandContext& context);
int RunPreview(CCommandContext& context);
