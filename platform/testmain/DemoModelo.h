#pragma once
// The demo database of the tests: `folha db demo` run once per build of the
// host into a model file beside the programs, and copied for each case, so
// every case does not build the schema and the demo rows again.
#include <string>

namespace teste {

struct TSaidaDemo {
  int codigo = 0;
  std::string saida;  // what `folha db demo` printed, when it ran
};

// Writes the demo database as the Firebird file `arquivo` (absent before),
// as `<folha> db demo --db fb:<arquivo>` would. The model is made again when
// the host program or the platform libraries beside it changed since (size
// and time of each); concurrent test programs wait for one another.
TSaidaDemo CriarDemoFirebird(const std::string& folha, const std::string& arquivo);

}  // namespace teste
