#pragma once
// What zvhost serve does once zvhost has read its command line (host/cli/ holds its name,
// options and help).

class CCommandContext;

int RunServe(CCommandContext& context);
