#include "appgui/DragDropState.h"

bool bTreeDragDrop = false;
bool bExternalDragDrop = false;
