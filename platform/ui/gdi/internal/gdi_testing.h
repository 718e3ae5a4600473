#pragma once
// What the tests do to the drawing objects that the program never does: point LoadBitmap at a
// folder of pictures of their own.
//
//   SetBitmapFolder("/tmp/pictures");   // LoadBitmap(1001) now reads /tmp/pictures/1001.xpm
//   SetBitmapFolder("");                // the compiled pictures again

#include <string>

// Where LoadBitmap looks: empty (the default) for the compiled pictures, else the files
// "<folder>/<name>.xpm".
void SetBitmapFolder(std::string folder);
std::string BitmapFolder();
