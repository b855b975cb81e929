#pragma once
// The tables and columns under eSocial change control: the registration
// data the eSocial table and worker events are built from, whose changes
// the digital bookkeeping keeps.
#include <string>
#include <vector>

namespace pl {

// A column under change control.
struct TnCampoControle {
  std::string Tabela;  // upper case
  std::string Campo;
};

class TnEstruturaHistoricoEscrituracaoDigital {
 public:
  // Substituto: the bookkeeping's catalogue of the tables behind the events — a fixed list of this schema's
  // registration tables behind the events S-1000 to S-1070, S-2200, S-2205, S-2206 and S-2300, in list order.
  static std::vector<std::string> PegarTabelasControleAlteracao();
  // Substituto: the same catalogue's columns — the columns of those tables that the events carry.
  static std::vector<TnCampoControle> PegarCamposControleAlteracao();
};

}  // namespace pl
