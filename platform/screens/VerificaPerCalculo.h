#pragma once
// Process-wide switch of the screen framework that a screen sets for the
// length of one run (from its check before the run to the step after it):
// the run takes place in implantation mode, so the calculation periods are
// not to be checked.
namespace pl {

extern bool FEhNotVerificaPerCalculo;

}  // namespace pl
