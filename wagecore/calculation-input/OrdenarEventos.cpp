#include "wagecore/calculation-input/OrdenarEventos.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/FuncoesFolha.h"

namespace {

constexpr int kLimiteEventoFechamento = 5000;
constexpr int kOrdemEventoFechamento = 6500;

std::uint64_t Chave(int evento, int base) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(evento)) << 32) | static_cast<std::uint32_t>(base);
}

// ---------------------------------------------------------------------------
// Event set of the implied dependencies.

// Incidence columns, in the order of the event set.
enum TColunaIncidencia : int {
  ciINSSMensal,
  ciINSS13,
  ciINSSFerias,
  ciFGTSMensal,
  ciFGTS13,
  ciFGTSFerias,
  ciIRRFMensal,
  ciIRRF13,
  ciIRRFFerias,
  ciPISMensal,
  ciPIS13,
  ciPISFerias,
  ciIRRFLucro,
  ciBaseSalFamilia,
  ciQuantidade
};

const char* const kColunasIncidencia[ciQuantidade] = {
    "INSSMENSAL", "INSS13",  "INSSFERIAS", "FGTSMENSAL", "FGTS13",    "FGTSFERIAS", "IRRFMENSAL",
    "IRRF13",     "IRRFFERIAS", "PISMENSAL", "PIS13",     "PISFERIAS", "IRRFLUCRO",  "BASESALFAMILIA"};

struct TEventoOrdem {
  int Codigo = 0;
  int Proced = 0;
  bool TemEstrutura = false;
  std::string Estrutura;
  std::array<int, ciQuantidade> Incidencia{};
};

using TFiltro = std::function<bool(const TEventoOrdem&)>;

bool EstaEm(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

// P n: s1, s2 ... (procedure and one of the structures)
TFiltro P(int proced, std::initializer_list<const char*> estruturas) {
  std::vector<std::string> lista(estruturas.begin(), estruturas.end());
  return [proced, lista](const TEventoOrdem& e) {
    return e.Proced == proced && e.TemEstrutura && std::find(lista.begin(), lista.end(), e.Estrutura) != lista.end();
  };
}
// P n (any structure)
TFiltro P(int proced) {
  return [proced](const TEventoOrdem& e) { return e.Proced == proced; };
}
// S s1, s2 ... (one of the structures, any procedure)
TFiltro S(std::vector<std::string> lista) {
  return [lista = std::move(lista)](const TEventoOrdem& e) {
    return e.TemEstrutura && std::find(lista.begin(), lista.end(), e.Estrutura) != lista.end();
  };
}
TFiltro S(std::initializer_list<const char*> estruturas) {
  return S(std::vector<std::string>(estruturas.begin(), estruturas.end()));
}
// E n1, n2 ...
TFiltro E(std::initializer_list<int> codigos) {
  std::vector<int> lista(codigos);
  return [lista](const TEventoOrdem& e) { return std::find(lista.begin(), lista.end(), e.Codigo) != lista.end(); };
}
TFiltro Ou(TFiltro a, TFiltro b) {
  return [a = std::move(a), b = std::move(b)](const TEventoOrdem& e) { return a(e) || b(e); };
}
TFiltro E_(TFiltro a, TFiltro b) {
  return [a = std::move(a), b = std::move(b)](const TEventoOrdem& e) { return a(e) && b(e); };
}
bool Comeca(const TEventoOrdem& e, std::string_view prefixo) {
  return e.TemEstrutura && e.Estrutura.compare(0, prefixo.size(), prefixo) == 0;
}
TFiltro AbaixoDoFechamento() {
  return [](const TEventoOrdem& e) { return e.Codigo < kLimiteEventoFechamento; };
}

bool Lista0101_18(const TEventoOrdem& e) {
  return e.TemEstrutura && EstaEm(e.Estrutura, {"01.01.18.01", "01.01.18.02", "01.01.18.03", "01.01.18.04",
                                                "01.01.18.05", "01.01.18.06", "01.01.18.10", "01.01.18.11",
                                                "01.01.18.12", "01.01.18.13"});
}

bool Grupo0301(const TEventoOrdem& e, std::initializer_list<const char*> fora) {
  return Comeca(e, "03.01") && !EstaEm(e.Estrutura, fora);
}
bool Grupo0302(const TEventoOrdem& e) { return Comeca(e, "03.02") && e.Estrutura != "03.02.51.02"; }

bool GrupoA(const TEventoOrdem& e) {
  return Grupo0301(e, {"03.01.16.01", "03.01.16.03", "03.01.51.02", "03.01.51.07", "03.01.50.02"}) ||
         Grupo0302(e) || Comeca(e, "97.01") || Comeca(e, "97.09") || Lista0101_18(e) ||
         (e.TemEstrutura && EstaEm(e.Estrutura, {"98.03.02", "98.02.03", "98.02.02", "97.02.10"}));
}
bool GrupoB(const TEventoOrdem& e) {
  return Grupo0301(e, {"03.01.16.01", "03.01.51.02", "03.01.51.07", "03.01.50.02"}) || Grupo0302(e) ||
         Comeca(e, "97.01") || Comeca(e, "97.09") || Lista0101_18(e) ||
         (e.TemEstrutura && EstaEm(e.Estrutura, {"98.03.02", "98.02.03", "97.02.02", "97.02.10", "96.07.03"}));
}
bool GrupoC(const TEventoOrdem& e) {
  return Grupo0301(e, {"03.01.16.01", "03.01.16.03", "03.01.51.02", "03.01.51.07", "03.01.50.02"}) ||
         Grupo0302(e) || Lista0101_18(e) ||
         (e.TemEstrutura && EstaEm(e.Estrutura, {"98.03.02", "98.02.03", "97.02.02", "97.02.10"}));
}

// Bases of the vacation incidences: the vacation events themselves stay out.
bool ForaDasFeriasIncidencia(const TEventoOrdem& e) {
  return !P(37, {"03.01.51.02", "03.02.51.02", "03.01.51.07"})(e) && !P(31, {"03.01.50.02"})(e);
}

// One rule: pairs (dependent, base) of the filtered events, or, with a
// pension kind, pairs (dependent, pension event of that DESCONTAR).
struct TRegraVirtual {
  TFiltro Dependentes;
  TFiltro Bases;     // empty for a pension rule
  int Pensao = 0;    // DESCONTAR of a pension rule
};

std::vector<TRegraVirtual> RegrasIncidencia() {
  const TFiltro nenhum;
  auto regra = [](TFiltro dep, int coluna, bool foraFerias) {
    TFiltro base = [coluna, foraFerias](const TEventoOrdem& e) {
      return e.Incidencia[static_cast<size_t>(coluna)] != 0 && (!foraFerias || ForaDasFeriasIncidencia(e));
    };
    return TRegraVirtual{std::move(dep), std::move(base), 0};
  };
  return {
      regra(P(80, {"98.02.01"}), ciINSSMensal, false),
      regra(P(80, {"98.02.04"}), ciINSS13, false),
      regra(P(80, {"98.02.03"}), ciINSSFerias, true),
      regra(P(82, {"98.01.01"}), ciFGTSMensal, false),
      regra(P(82, {"98.01.04", "98.01.17"}), ciFGTS13, false),
      regra(P(82, {"98.01.03"}), ciFGTSFerias, false),
      regra(P(81, {"98.03.01"}), ciIRRFMensal, false),
      regra(P(81, {"98.03.03"}), ciIRRF13, false),
      regra(P(81, {"98.03.02"}), ciIRRFFerias, true),
      regra(P(83, {"98.04.01"}), ciPISMensal, false),
      regra(P(83, {"98.04.03"}), ciPIS13, false),
      regra(P(83, {"98.04.02"}), ciPISFerias, false),
      regra(Ou(P(81, {"98.03.06"}), S({"98.03.08"})), ciIRRFLucro, false),
      regra(P(18, {"01.01.14.01"}), ciBaseSalFamilia, false),
  };
}

std::vector<TRegraVirtual> RegrasFixas() {
  auto r = [](TFiltro d, TFiltro b) { return TRegraVirtual{std::move(d), std::move(b), 0}; };
  auto pensao = [](TFiltro d, int n) { return TRegraVirtual{std::move(d), TFiltro(), n}; };
  std::vector<std::string> est9710;
  for (int i = 1; i <= 31; ++i) est9710.push_back((i < 10 ? "97.10.0" : "97.10.") + std::to_string(i));
  const TFiltro ferias13 = P(80, {"98.02.04", "98.02.05", "98.02.06"});
  return {
      r(P(18), P(80, {"98.02.01"})),                                                          // 1
      r(P(55, {"97.02.02", "97.02.10"}), P(80, {"98.02.03"})),                                 // 2
      pensao(P(55, {"97.02.02", "97.02.10"}), 2),
      r(P(55, {"97.02.05"}), P(80, {"98.02.03"})),                                             // 3
      pensao(P(55, {"97.02.05"}), 2),
      r(P(55, {"97.02.03"}), ferias13),                                                        // 4
      pensao(P(55, {"97.02.03"}), 3),
      r(P(55, {"97.02.04"}), ferias13),                                                        // 5
      pensao(P(55, {"97.02.04"}), 3),
      r(P(81, {"98.03.02"}), S({"97.02.02", "97.02.05", "97.02.10"})),                         // 6
      r(P(81, {"98.03.03"}), S({"97.02.03", "97.02.04"})),                                     // 7
      r(P(28, {"03.01.16.03"}), E_(AbaixoDoFechamento(), GrupoA)),                             // 8
      r(P(27, {"03.01.16.01"}), E_(AbaixoDoFechamento(), GrupoB)),                             // 9
      r(P(37, {"03.01.51.02"}), GrupoC),                                                       // 10
      r(P(37, {"03.01.51.06"}), S({"03.01.51.01"})),                                           // 11
      r(P(37, {"03.02.51.02"}), P(37, {"03.01.51.02"})),                                       // 12
      r(P(59, {"97.07.01"}),                                                                   // 13
        Ou(S({"97.05.04", "97.06.02", "03.01.16.01", "03.02.51.02", "98.01.04", "98.01.17", "97.02.04", "97.09.05"}),
           [](const TEventoOrdem& e) { return Comeca(e, "04.01"); })),
      r(P(59, {"97.07.01"}), S(est9710)),                                                      // 14
      r(P(59, {"97.07.02"}), P(59, {"97.07.01"})),                                             // 15
      r(P(59, {"96.07.01"}), P(59, {"97.07.01"})),                                             // 16
      r(P(80, {"98.02.09", "96.01.06"}), P(80, {"98.02.01"})),                                 // 17
      r(P(37, {"03.01.51.07"}), P(37, {"03.01.51.02"})),                                       // 18
      r(Ou(P(37, {"03.01.51.02"}), P(80, {"98.02.03"})), P(31, {"03.01.50.02"})),              // 19
      r(P(80, {"98.02.01"}), P(80, {"98.02.03"})),                                             // 20
      r(P(80, {"96.01.01"}), P(80, {"98.02.01"})),                                             // 21
      r(P(80, {"96.01.02"}), ferias13),                                                        // 22
      pensao(P(55, {"97.02.05"}), 4),                                                          // 23
      pensao(P(55, {"97.02.01"}), 1),                                                          // 24
      r(S({"97.05.03"}), S({"97.05.04"})),                                                     // 25
      r(S({"97.06.01"}), S({"97.06.02"})),                                                     // 26
      r(S({"97.06.02"}), Ou(P(55, {"97.02.01"}), S({"05.11.08.01", "05.11.09.01", "05.12.08.01", "01.01.14.02"}))),  // 27
      r(P(81, {"98.03.01"}), P(55, {"97.02.01"})),                                             // 28
      r(P(81, {"98.03.05"}), P(81, {"98.03.02"})),                                             // 29
      r(P(81, {"98.03.04"}), S({"98.03.02", "03.01.51.02", "03.02.51.02", "97.05.03"})),       // 30
      r(P(81, {"96.01.03"}), P(81, {"98.03.01"})),                                             // 31
      r(P(81, {"96.01.05"}), P(81, {"98.03.03"})),                                             // 32
      r(P(81, {"96.01.04"}), Ou(P(81, {"98.03.02"}), S({"98.03.04", "98.03.05"}))),            // 33
      r(P(82, {"98.01.12", "98.01.13", "98.01.15"}),                                           // 34
        S({"98.01.01", "98.01.02", "98.01.03", "98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.08", "98.01.09",
           "98.01.10", "98.01.11", "98.01.14"})),
      // The fine reads every deposit of the termination, with or without a GRFC.
      r(P(82, {"98.01.07"}),                                                                   // 35
        S({"98.01.12", "98.01.13", "98.01.16", "98.01.15", "98.01.01", "98.01.02", "98.01.03", "98.01.04",
           "98.01.17", "98.01.05", "98.01.06", "98.01.10", "98.01.11", "98.01.14"})),
      r(P(99, {"97.08.02"}), P(82, {"98.01.07"})),                                             // 36
      r(P(76, {"97.08.03"}), P(82, {"98.01.07"})),                                             // 37
      r(P(28, {"01.01.16.05"}), E_(AbaixoDoFechamento(), [](const TEventoOrdem& e) {           // 38
          return e.TemEstrutura &&
                 !EstaEm(e.Estrutura, {"01.01.16.01", "01.01.16.03", "01.01.16.05", "99.02.01.02.020"});
        })),
      r(P(28, {"01.01.16.03"}), E_(AbaixoDoFechamento(), [](const TEventoOrdem& e) {           // 39
          return e.TemEstrutura && !EstaEm(e.Estrutura, {"01.01.16.01", "01.01.16.03", "99.02.01.02.020"});
        })),
      r(E({5051}), S({"01.01.16.03"})),                                                        // 40
      r(P(27, {"01.01.16.01"}), S({"03.01.16.01", "01.01.16.03", "99.02.01.02.018"})),         // 41
      r(E({5053}), S({"01.01.16.01"})),                                                        // 42
      r(E({5047, 5083}), E({5053})),                                                           // 43
      r(E({5080, 5081, 5082}), S({"99.02.01.03.031"})),                                        // 44
      r(E({5020}), E({5080, 5081, 5082})),                                                     // 45
      r(E({5060}), S({"01.01.11.06"})),                                                        // 46
      r(S({"97.01.01", "97.01.02", "97.01.03", "97.01.04", "97.01.05"}),                       // 47
        S({"97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10"})),
      r(P(81, {"98.03.01"}), P(81, {"98.06.01"})),                                             // 48
      r(P(81, {"98.03.03"}), P(81, {"98.06.02"})),                                             // 49
      r(P(81, {"98.03.02"}), P(81, {"98.06.03"})),                                             // 50
      r(S({"97.02.07"}), S({"97.02.03", "96.02.01"})),                                         // 51
      r(P(78, {"97.07.03"}), Ou(P(27, {"03.01.16.01"}), S({"01.01.18.20"}))),                  // 52
      pensao(P(55, {"97.02.08"}), 6),                                                          // 53
      // The simplified deduction sums the INSS of the calculation; the
      // dependants deduction takes what its tax event left.
      r(P(81, {"98.06.01"}), S({"98.02.01", "98.02.07"})),
      r(P(81, {"98.06.02"}), S({"98.02.04", "98.02.08"})),
      r(P(81, {"98.06.03"}), S({"98.02.03"})),
      r(P(81, {"98.07.01"}), P(81, {"98.03.01"})),
      r(P(81, {"98.07.02"}), P(81, {"98.03.02"})),
      r(P(81, {"98.07.03"}), P(81, {"98.03.03"})),
  };
}

std::vector<TEventoOrdem> LerEventos() {
  std::string sql = "SELECT CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT";
  for (const char* c : kColunasIncidencia) sql += std::string(", ") + c;
  sql += " FROM EVENTO ORDER BY 1";
  auto ds = pl::ExecutarSQL(sql);
  std::vector<TEventoOrdem> eventos;
  eventos.reserve(static_cast<size_t>(ds->RecordCount()));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TEventoOrdem e;
    e.Codigo = ds->Fields(0)->AsInteger();
    e.Proced = ds->Fields(1)->AsInteger();
    e.TemEstrutura = !ds->Fields(2)->IsNull();
    e.Estrutura = ds->Fields(2)->AsString();
    for (int i = 0; i < ciQuantidade; ++i) e.Incidencia[static_cast<size_t>(i)] = ds->Fields(3 + i)->AsInteger();
    eventos.push_back(std::move(e));
  }
  return eventos;
}

// Events named in judicial pensions of payment kind 1, by DESCONTAR.
std::map<int, std::vector<int>> LerPensoes() {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT PJE.CODIGOEVENTO, PJE.DESCONTAR, PJ.TIPOPGTO"
      "  FROM PENSAOJUD PJ"
      "  JOIN PENSAOJUDEV PJE ON PJ.CODIGOEMPRESA = PJE.CODIGOEMPRESA AND PJ.CODIGOFUNCCONTR = PJE.CODIGOFUNCCONTR"
      "   AND PJ.CODIGOBENEF = PJE.CODIGOBENEF"
      " WHERE PJE.DESCONTAR IN ('1', '2', '3', '4', '5', '6', '7') AND PJ.TIPOPGTO = 1"
      " ORDER BY 1");
  std::map<int, std::vector<int>> porDescontar;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int descontar = pl::StrToIntDef(pl::Trim(ds->Fields(1)->AsString()), 0);
    auto& lista = porDescontar[descontar];
    const int evento = ds->Fields(0)->AsInteger();
    if (std::find(lista.begin(), lista.end(), evento) == lista.end()) lista.push_back(evento);
  }
  return porDescontar;
}

// The text of the current row of the dependency set, for failure messages.
std::string ValoresDaLinha(const TDependenciaEvento& d) {
  return std::to_string(d.Evento) + ", " + std::to_string(d.EventoBase) + ", " + std::to_string(d.Tipo);
}

// The first row, in order, whose base leads back to its event; -1 when the
// set holds no cycle.
int PrimeiraLinhaEmCiclo(const std::vector<TDependenciaEvento>& linhas) {
  std::unordered_map<int, std::vector<int>> bases;
  for (const auto& l : linhas) bases[l.Evento].push_back(l.EventoBase);
  // Colours of a depth-first search: an event on a cycle is one that reaches
  // a grey event; events of no cycle end black.
  std::unordered_map<int, int> cor;  // 0 white, 1 grey, 2 black
  bool temCiclo = false;
  for (const auto& [inicio, _] : bases) {
    if (cor[inicio] != 0) continue;
    std::vector<std::pair<int, size_t>> pilha{{inicio, 0}};
    cor[inicio] = 1;
    while (!pilha.empty() && !temCiclo) {
      auto& [ev, idx] = pilha.back();
      auto it = bases.find(ev);
      if (it == bases.end() || idx >= it->second.size()) {
        cor[ev] = 2;
        pilha.pop_back();
        continue;
      }
      const int prox = it->second[idx++];
      const int c = cor[prox];
      if (c == 1) temCiclo = true;
      else if (c == 0) {
        cor[prox] = 1;
        pilha.emplace_back(prox, 0);
      }
    }
    if (temCiclo) break;
  }
  if (!temCiclo) return -1;
  // Some cycle exists: the first row whose base reaches its event.
  for (size_t i = 0; i < linhas.size(); ++i) {
    const int alvo = linhas[i].Evento;
    std::unordered_set<int> vistos;
    std::vector<int> pilha{linhas[i].EventoBase};
    while (!pilha.empty()) {
      const int ev = pilha.back();
      pilha.pop_back();
      if (ev == alvo) return static_cast<int>(i);
      if (!vistos.insert(ev).second) continue;
      auto it = bases.find(ev);
      if (it != bases.end())
        for (int b : it->second) pilha.push_back(b);
    }
  }
  return -1;
}

std::unique_ptr<pl::TnClientDataSet> DataSetDependencias(const std::vector<TDependenciaEvento>& linhas) {
  auto ds = std::make_unique<pl::TnClientDataSet>("Dependencias");
  ds->AddField("CODIGOEVENTO", pl::ftInteger);
  ds->AddField("CODIGOEVENTOBASE", pl::ftInteger);
  ds->AddField("TIPO", pl::ftInteger);
  ds->CreateDataSet();
  ds->SetnLogChanges(false);
  for (const auto& l : linhas) ds->AppendRecord({l.Evento, l.EventoBase, l.Tipo});
  ds->SetIndexFieldNames("CODIGOEVENTO;CODIGOEVENTOBASE");
  return ds;
}

// Runs fn in a transaction of its own (nested in the running one, when any):
// committed when it ends, rolled back and re-raised on failure.
template <class Fn>
void EmTransacaoPropria(pl::TnDMConexao* con, Fn&& fn) {
  if (con == nullptr) {
    fn();
    return;
  }
  con->StartTransaction(1);
  try {
    fn();
    con->Commit(1);
  } catch (...) {
    con->RollBack(1);
    throw;
  }
}

std::string JuntarCodigos(std::initializer_list<int> codigos) {
  std::string r;
  for (int c : codigos) r += (r.empty() ? "" : ",") + std::to_string(c);
  return r;
}

// Advance structures, their kind and the structures they advance.
struct TEstruturaAntecip {
  const char* Estrutura;
  int Tipo;
  std::vector<const char*> Prefixos;
};

const std::vector<TEstruturaAntecip>& EstruturasAntecip() {
  static const std::vector<TEstruturaAntecip> lista = {
      {"03.07.01.01", 1,
       {"03.01.01", "03.01.02", "03.01.07", "03.01.08", "03.01.09", "03.01.11", "03.01.13", "03.01.51"}},
      {"03.07.01.02", 2, {"03.01.50"}},
      {"03.07.01.03", 3, {"03.01.16.01"}},
      {"03.07.02.01", 4,
       {"03.02.01", "03.02.02", "03.02.07", "03.02.08", "03.02.09", "03.02.11", "03.02.13", "03.02.51"}},
      {"03.07.02.02", 5, {"03.02.50"}},
      {"03.08.01", 6, {"98.02.03"}},
      {"03.08.02", 7, {"98.03.02"}},
      {"03.08.03", 8, {"97.02.02"}},
      {"03.08.04", 9, {"97.09.04", "97.09.05", "97.09.06"}},
      {"03.08.05", 10,
       {"97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10", "97.06.02", "97.05.03", "97.05.04"}},
  };
  return lista;
}

std::string CondicaoEstruturasAntecip() {
  std::string r;
  for (const auto& e : EstruturasAntecip()) r += (r.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(e.Estrutura));
  return "CODIGOESTRUT IN (" + r + ")";
}

// Condition on the structures an advance event advances.
std::string PegarWhereEventosPorEstrutura(const TEstruturaAntecip& e) {
  std::string r;
  for (const char* p : e.Prefixos)
    r += (r.empty() ? "" : "\r\nOR ") + std::string("CODIGOESTRUT LIKE ") +
         pl::ValorParaSQL(pl::Variant(std::string(p) + "%"));
  return "(" + r + ") AND TIPOEVENTO IN (1,2,3)";
}

// Closing events run by their fixed sequence (ORDEMCALCULO 0) and the
// totals that run last (-1), whatever the dependencies give them.
constexpr std::initializer_list<int> kFechamentoSequencia = {5001, 5005, 5002, 5007, 5003, 5004, 5015, 5016,
                                                             5017, 5019, 5031, 5032, 5033, 5034, 5035, 5058,
                                                             5044, 5045, 5046, 5056, 5054, 5006, 5052, 5057};
constexpr std::initializer_list<int> kFechamentoUltimos = {5021, 5022, 5023, 5041, 5042, 5048,
                                                           5043, 5080, 5081, 5082, 5083};

// What ordering the events stores in each one's ORDEMCALCULO: its place in
// `ordem` (from 1), else 0 below the closing events and 6500 from them on;
// the fixed closing lists last.
std::map<int, int> OrdemGravada(const std::vector<int>& ordem, const std::vector<int>& eventos) {
  std::map<int, int> r;
  for (int e : eventos) r[e] = e >= kLimiteEventoFechamento ? kOrdemEventoFechamento : 0;
  for (size_t i = 0; i < ordem.size(); ++i) {
    auto it = r.find(ordem[i]);
    if (it != r.end()) it->second = static_cast<int>(i + 1);
  }
  for (int e : kFechamentoSequencia)
    if (auto it = r.find(e); it != r.end()) it->second = 0;
  for (int e : kFechamentoUltimos)
    if (auto it = r.find(e); it != r.end()) it->second = -1;
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------

bool TConjuntoDependencias::Existe(int evento, int eventoBase) const {
  return std::binary_search(chaves_.begin(), chaves_.end(), Chave(evento, eventoBase));
}

bool TConjuntoDependencias::AdicionarSemDuplicar(int evento, int eventoBase, int tipo) {
  if (Existe(evento, eventoBase)) return false;
  Adicionar(evento, eventoBase, tipo);
  return true;
}

void TConjuntoDependencias::Adicionar(int evento, int eventoBase, int tipo) {
  linhas_.push_back({evento, eventoBase, tipo});
  const auto k = Chave(evento, eventoBase);
  chaves_.insert(std::upper_bound(chaves_.begin(), chaves_.end(), k), k);
}

std::vector<TDependenciaEvento> TConjuntoDependencias::Ordenadas() const {
  std::vector<TDependenciaEvento> r = linhas_;
  std::stable_sort(r.begin(), r.end(), [](const TDependenciaEvento& a, const TDependenciaEvento& b) {
    return a.Evento != b.Evento ? a.Evento < b.Evento : a.EventoBase < b.EventoBase;
  });
  return r;
}

void ProcessarFormulas(TConjuntoDependencias& dependencias, const std::vector<TFormulaEvento>& formulas) {
  static const char* const kFuncoes[] = {"EventoTipo", "EventoValor", "EventoBase", "EventoReferencia"};
  for (const auto& f : formulas) {
    std::string texto = f.Formula;
    for (const char* nome : kFuncoes) {
      const std::string_view funcao(nome);
      std::string coletado;
      size_t pos = texto.find(funcao);
      while (pos != std::string::npos) {
        size_t i = pos + funcao.size();
        bool fechou = false;
        for (; i < texto.size(); ++i) {
          const char c = texto[i];
          if (c == ')' || c == ';') {
            fechou = true;
            break;
          }
          if (c == '(')
            coletado.clear();
          else
            coletado += c;
        }
        if (!fechou) break;
        const int referencia = pl::StrToIntDef(pl::Trim(coletado), 0);
        texto.erase(pos, i - pos + 1);
        if (referencia > 0) dependencias.Adicionar(f.CodigoEvento, referencia, 0);
        pos = texto.find(funcao);
      }
    }
  }
}

std::vector<int> AdicionarFull(const std::vector<TDependenciaEvento>& pares) {
  // Entries of one event are contiguous (pairs ordered by event); a block is
  // consumed whole once its event has been placed with its bases.
  struct TBloco {
    size_t Inicio = 0;
    size_t Fim = 0;
    bool Consumido = false;
  };
  std::unordered_map<int, TBloco> blocos;
  for (size_t i = 0; i < pares.size(); ++i) {
    auto [it, novo] = blocos.try_emplace(pares[i].Evento, TBloco{i, i + 1, false});
    if (!novo) it->second.Fim = i + 1;
  }
  std::vector<int> ordem;
  std::unordered_set<int> colocados;
  auto add = [&](int e) {
    if (colocados.insert(e).second) ordem.push_back(e);
  };
  std::function<void(int)> adicionar = [&](int e) {
    auto it = blocos.find(e);
    if (it != blocos.end() && !it->second.Consumido) {
      it->second.Consumido = true;
      for (size_t i = it->second.Inicio; i < it->second.Fim; ++i) adicionar(pares[i].EventoBase);
    }
    add(e);
  };
  for (size_t i = 0; i < pares.size(); ++i) {
    const TBloco& b = blocos[pares[i].Evento];
    if (b.Consumido) continue;
    adicionar(pares[i].EventoBase);
    if (i + 1 == pares.size() || pares[i + 1].Evento != pares[i].Evento || blocos[pares[i].Evento].Consumido)
      add(pares[i].Evento);
  }
  return ordem;
}

// ---------------------------------------------------------------------------

void TnOrdenarEventos::Processar() {
  OrdenarEventos();
  InserirEventosAntecipFerias();
}

void TnOrdenarEventos::AdicionarEventoVirtual(TConjuntoDependencias& dependencias, pl::TnFraProgresso* progresso) {
  const std::vector<TEventoOrdem> eventos = LerEventos();
  const std::map<int, std::vector<int>> pensoes = LerPensoes();
  std::vector<TRegraVirtual> regras = RegrasIncidencia();
  for (auto& r : RegrasFixas()) regras.push_back(std::move(r));
  if (progresso) progresso->ConfigurarProgressoParcial(static_cast<long long>(regras.size()));

  std::vector<const TEventoOrdem*> dependentes;
  for (const auto& regra : regras) {
    dependentes.clear();
    for (const auto& e : eventos)
      if (regra.Dependentes(e)) dependentes.push_back(&e);
    if (!dependentes.empty()) {
      if (regra.Bases) {
        for (const auto& b : eventos) {
          if (!regra.Bases(b)) continue;
          for (const TEventoOrdem* d : dependentes) dependencias.AdicionarSemDuplicar(d->Codigo, b.Codigo, 0);
        }
      } else {
        auto it = pensoes.find(regra.Pensao);
        if (it != pensoes.end())
          for (int p : it->second)
            for (const TEventoOrdem* d : dependentes) dependencias.AdicionarSemDuplicar(d->Codigo, p, 0);
      }
    }
    if (progresso) progresso->IncProgressoParcial();
  }
}

std::vector<int> TnOrdenarEventos::CalcularOrdem(pl::TnFraProgresso* progresso) {
  auto passo = [&](const char* texto) {
    if (progresso) progresso->IncProgressoTotal(texto);
  };
  // Dependency set: registered bases, implied ones, formulas.
  TConjuntoDependencias dependencias;
  passo("Lendo evento");
  {
    auto base = pl::ExecutarSQL("EventoBase04");
    for (base->First(); !base->Eof(); base->Next())
      dependencias.Adicionar(base->Fields(0)->AsInteger(), base->Fields(1)->AsInteger(),
                             base->Fields(2)->AsInteger());
  }
  passo("Adicionando virtuais");
  AdicionarEventoVirtual(dependencias, progresso);
  passo("Adicionando Eventos utilizados em fórmulas");
  {
    std::vector<TFormulaEvento> formulas;
    auto f = pl::ExecutarSQL("EventoFormula01");
    for (f->First(); !f->Eof(); f->Next())
      formulas.push_back({f->Fields(0)->AsInteger(), f->Fields(1)->AsString()});
    ProcessarFormulas(dependencias, formulas);
  }
  const std::vector<TDependenciaEvento> linhas = dependencias.Ordenadas();

  // Cycle check: the placement below needs a set free of cycles.
  passo("Ordenando Eventos");
  if (progresso)
    progresso->ConfigurarProgressoParcial(static_cast<long long>(linhas.size()),
                                          "Verificando referência circular");
  const int linhaCiclo = PrimeiraLinhaEmCiclo(linhas);
  if (linhaCiclo >= 0) {
    auto ds = DataSetDependencias(linhas);
    std::string mensagem;
    const auto& l = linhas[static_cast<size_t>(linhaCiclo)];
    if (!VerifReferCircular(*ds, l.Evento, l.EventoBase, l.Tipo, 1, mensagem) || mensagem.empty())
      mensagem = "Referência circular entre os eventos " + std::to_string(l.Evento) + " e " +
                 std::to_string(l.EventoBase);
    throw pl::Exception(mensagem + "\r\n" + ValoresDaLinha(l));
  }

  // Pair list (kind 93 takes no part in the order).
  std::vector<TDependenciaEvento> pares;
  pares.reserve(linhas.size());
  for (const auto& l : linhas)
    if (l.Tipo != 93) pares.push_back(l);
  return AdicionarFull(pares);
}

bool TnOrdenarEventos::OrdemGravadaAtual() {
  std::vector<int> ordem;
  try {
    ordem = CalcularOrdem(nullptr);
  } catch (const pl::Exception&) {
    return false;  // a cycle: the ordering itself reports it
  }
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, ORDEMCALCULO FROM EVENTO ORDER BY 1");
  std::vector<int> eventos;
  std::map<int, pl::Variant> gravadas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    eventos.push_back(ds->Fields(0)->AsInteger());
    gravadas[eventos.back()] = ds->Fields(1)->AsVariant();
  }
  for (const auto& [evento, devida] : OrdemGravada(ordem, eventos)) {
    const pl::Variant& gravada = gravadas[evento];
    if (gravada.IsNull() || pl::VarToIntDef(gravada, devida + 1) != devida) return false;
  }
  return true;
}

void TnOrdenarEventos::OrdenarEventos() {
  auto progresso = pl::CriarProgresso();

  // 1. Order flag and lock. An order marked current is checked against the
  // catalogue: events, bases or formulas written since it was made (by
  // statements, or copied from another database) leave it stale, and an
  // event placed before what it reads would calculate nothing.
  pl::Variant nomeTravado;
  {
    auto op = pl::ExecutarSQL("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA");
    if (op->Eof())
      throw pl::Exception(
          "Para Ordenar Eventos é necessário configurar a opção do sistema\r\nMenu: Configurações/Opções Gerais");
    nomeTravado = op->Fields(1)->AsVariant();
    if (op->Fields(0)->AsInteger() == 1 && OrdemGravadaAtual()) return;
  }

  // 2. Progress.
  progresso->MostrarMultiplo();
  progresso->ConfigurarProgressoTotal(8, "Ordenando Eventos");

  // 3. The order is marked current and the lock cleared before the work.
  AtulizarOrdemEvento(1, pl::Variant::Null());

  // 4. History mark.
  int marcaHistorico = 0;
  {
    auto h = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) AS SEQ FROM EVENTOHISTORICOHS");
    if (!h->Eof()) marcaHistorico = h->Fields(0)->AsInteger();
  }

  pl::TnDMConexao* con = pl::nDMConexao();
  const std::string usuario = con ? con->NomeUsuario() : std::string();
  const bool outroUsuario =
      !nomeTravado.IsNull() && !nomeTravado.IsEmpty() && !pl::SameText(pl::VarToStr(nomeTravado), usuario);
  bool falhou = false;

  try {
    // 5. Outer transaction, connection control off.
    if (con) con->StartTransaction(1);
    const bool controleAnterior = con ? con->ControleConexao(false) : true;
    try {
      // 6. Lock held by another user.
      if (outroUsuario)
        throw pl::Exception("Usuário '" + pl::VarToStr(nomeTravado) +
                            "' está alterando os cadastros relacionados a eventos, aguarde...");

      // 7. Order writer.
      auto gravador = pl::GerarDBModelClientDataSet("EventoUpd");

      // 8. Reset.
      EmTransacaoPropria(con, [&] {
        pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = " + std::to_string(kOrdemEventoFechamento) +
                              " WHERE CODIGOEVENTO >= " + std::to_string(kLimiteEventoFechamento));
        pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = 0 WHERE CODIGOEVENTO < " +
                              std::to_string(kLimiteEventoFechamento));
      });

      // 9. The order by the dependencies (a cycle raises).
      const std::vector<int> ordem = CalcularOrdem(progresso.get());

      // 10. The order's writing.
      progresso->IncProgressoTotal("Gravando ordem");
      EmTransacaoPropria(con, [&] {
        progresso->ConfigurarProgressoParcial(static_cast<long long>(ordem.size()));
        for (size_t i = 0; i < ordem.size(); ++i) {
          gravador->Params().ParamByName("PORDEMCALCULO").SetValue(static_cast<int>(i + 1));
          gravador->Params().ParamByName("PCODIGOEVENTO").SetValue(ordem[i]);
          gravador->Execute();
          progresso->IncProgressoParcial();
        }
        progresso->ConfigurarProgressoParcial(3, "Atualizando Eventos...");
        pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = 0 WHERE CODIGOEVENTO IN (" +
                              JuntarCodigos(kFechamentoSequencia) + ")");
        progresso->IncProgressoParcial();
        pl::ExecutarSQLDireto("UPDATE EVENTO SET ORDEMCALCULO = -1 WHERE CODIGOEVENTO IN (" +
                              JuntarCodigos(kFechamentoUltimos) + ")");
        progresso->IncProgressoParcial();
      });

      // 11. New version of the event registrations, then commit.
      GravarVersaoEvento();
      if (con) con->ControleConexao(controleAnterior);
      progresso->IncProgressoTotal();
      if (con) con->Commit(1);
    } catch (...) {
      if (con) {
        con->ControleConexao(controleAnterior);
        con->RollBack(1);
      }
      throw;
    }
  } catch (...) {
    falhou = true;
    // 12. (failure) history rows and lock, then the error goes on.
    try {
      EmTransacaoPropria(con, [&] {
        pl::ExecutarSQLDireto("DELETE FROM EVENTOHISTORICOHS WHERE SEQHISTORICO > " + std::to_string(marcaHistorico));
      });
    } catch (...) {
    }
    // The order stays outdated. Another user's lock is put back; otherwise
    // nobody holds it, so that a failed ordering blocks no one.
    try {
      AtulizarOrdemEvento(0, outroUsuario ? nomeTravado : pl::Variant::Null());
    } catch (...) {
    }
    pl::AtualizarDM("TnMoxDMEvento");
    pl::AtualizarDM("TnMoxDCEvento");
    throw;
  }

  // 12. History rows written while the ordering ran.
  EmTransacaoPropria(con, [&] {
    pl::ExecutarSQLDireto("DELETE FROM EVENTOHISTORICOHS WHERE SEQHISTORICO > " + std::to_string(marcaHistorico));
  });
  (void)falhou;
  // 13. Open screens of events read them again.
  pl::AtualizarDM("TnMoxDMEvento");
  pl::AtualizarDM("TnMoxDCEvento");
}

int TnOrdenarEventos::SequenciaEvento(int /*codigoEvento*/, int codigoProced, std::string_view estrutura) {
  const std::string e(estrutura);
  auto is = [&](std::initializer_list<const char*> l) { return EstaEm(e, l); };
  switch (codigoProced) {
    case 18: return 5001;
    case 27:
      if (is({"01.01.16.01"})) return 5037;
      if (is({"03.01.16.01"})) return 5011;
      return 0;
    case 28:
      if (is({"01.01.16.03"})) return 5035;
      if (is({"01.01.16.05"})) return 5043;
      if (is({"03.01.16.03"})) return 5010;
      return 0;
    case 33: return 5034;
    case 37:
      if (is({"03.01.51.02"})) return 5012;
      if (is({"03.01.51.06"})) return 5014;
      if (is({"03.02.51.02"})) return 5013;
      return 0;
    case 55:
      if (is({"97.02.01"})) return 5023;
      if (is({"97.02.02", "97.02.10"})) return 5004;
      if (is({"97.02.03"})) return 5006;
      if (is({"97.02.04"})) return 5007;
      if (is({"97.02.05"})) return 5005;
      if (is({"97.02.06"})) return 5041;
      if (is({"97.02.08"})) return 5044;
      return 0;
    case 59:
      if (is({"97.07.01", "97.07.02"})) return 5015;
      if (is({"97.07.03"})) return 5016;
      if (is({"96.07.01"})) return 5017;
      return 0;
    case 80:
      if (is({"98.02.01"})) return 5019;
      if (is({"98.02.03"})) return 5002;
      if (is({"98.02.04"})) return 5003;
      if (is({"96.01.01"})) return 5020;
      if (is({"96.01.02"})) return 5021;
      if (is({"96.01.06"})) return 5022;
      return 0;
    case 81:
      if (is({"98.03.01"})) return 5025;
      if (is({"98.03.02"})) return 5008;
      if (is({"98.03.03"})) return 5009;
      if (is({"98.03.04"})) return 5027;
      if (is({"98.03.05"})) return 5026;
      if (is({"98.03.06"})) return 5024;
      if (is({"98.03.08"})) return 5042;
      if (is({"96.01.03"})) return 5028;
      if (is({"96.01.04"})) return 5030;
      if (is({"96.01.05"})) return 5029;
      return 0;
    case 82:
      if (is({"98.01.07", "98.01.18", "98.01.19"})) return 5033;
      if (is({"98.01.12", "98.01.13", "98.01.15"})) return 5032;
      return 5031;
    case 83: return 5018;
    default: return 0;
  }
}

void TnOrdenarEventos::InserirEventosAntecipFerias() {
  auto progresso = pl::CriarProgresso();
  progresso->Mostrar();
  pl::TnDMConexao* con = pl::nDMConexao();
  EmTransacaoPropria(con, [&] {
    // 1. Links already stored.
    std::set<std::pair<int, int>> existentes;
    {
      auto ds = pl::ExecutarSQL(
          "SELECT EAF.CODIGOEVENTOANTECIP, EAF.CODIGOEVENTO, EAF.DATAINICIAL FROM EVENTOANTECIPFERIAS EAF"
          " ORDER BY EAF.CODIGOEVENTOANTECIP, EAF.CODIGOEVENTO");
      for (ds->First(); !ds->Eof(); ds->Next())
        existentes.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    }
    // 2. Advance events.
    auto antecip = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO WHERE " +
                                   CondicaoEstruturasAntecip() + " ORDER BY CODIGOEVENTO");
    progresso->ConfigurarProgressoTotal(antecip->RecordCount(), "Inserindo Eventos de Antecipação de Férias...");
    const pl::TDateTime dataInicial = pl::EncodeDate(1900, 1, 1);
    // 3. Links of each advance event to the events of its structures.
    for (antecip->First(); !antecip->Eof(); antecip->Next()) {
      const int codigoAntecip = antecip->Fields(0)->AsInteger();
      const std::string estrutura = antecip->Fields(1)->AsString();
      for (const auto& ea : EstruturasAntecip()) {
        if (estrutura != ea.Estrutura) continue;
        auto candidatos = pl::ExecutarSQL("SELECT CODIGOEVENTO FROM EVENTO WHERE " + PegarWhereEventosPorEstrutura(ea) +
                                          " ORDER BY CODIGOEVENTO");
        for (candidatos->First(); !candidatos->Eof(); candidatos->Next()) {
          const int evento = candidatos->Fields(0)->AsInteger();
          if (!existentes.emplace(codigoAntecip, evento).second) continue;
          pl::ExecutarSQLDireto(
              "INSERT INTO EVENTOANTECIPFERIAS (CODIGOEVENTOANTECIP, CODIGOEVENTO, DATAINICIAL, TIPOEVENTO)"
              " VALUES (:PANTECIP, :PEVENTO, :PDATA, :PTIPO)",
              pl::VarArrayOf({codigoAntecip, evento, pl::Variant::FromDate(dataInicial), ea.Tipo}));
        }
      }
      progresso->IncProgressoTotal();
    }
    // 4. Every eSocial company gets the advance events it lacks.
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS, RATEIOTIPOAULA)"
        " SELECT C.CODIGOEMPRESA, E.CODIGOEVENTO, MAX(C.DATAINICIAL), 1, CAST(NULL AS SMALLINT)"
        "   FROM ESOCIALCFG C CROSS JOIN EVENTO E"
        "  WHERE E." + CondicaoEstruturasAntecip() +
        "    AND NOT EXISTS (SELECT 1 FROM EVENTOEMP EE"
        "                     WHERE EE.CODIGOEMPRESA = C.CODIGOEMPRESA AND EE.CODIGOEVENTO = E.CODIGOEVENTO)"
        "  GROUP BY C.CODIGOEMPRESA, E.CODIGOEVENTO");
  });
}
