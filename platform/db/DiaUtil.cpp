#include "platform/db/DiaUtil.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

// The holidays kept while a TFeriadosDaExecucao scope is open.
struct TFeriadosGuardados {
  int escopos = 0;
  std::map<std::tuple<int, int, int>, std::set<int>> janelas;
};
TFeriadosGuardados& Guardados() {
  thread_local TFeriadosGuardados g;
  return g;
}

// The holidays of the table between two dates.
std::set<int> Feriados(int tabela, TDateTime de, TDateTime ate) {
  TFeriadosGuardados& g = Guardados();
  std::tuple<int, int, int> chave{tabela, static_cast<int>(DateOf(de)), static_cast<int>(DateOf(ate))};
  if (g.escopos > 0)
    if (auto it = g.janelas.find(chave); it != g.janelas.end()) return it->second;
  std::set<int> dias;
  auto ds = ExecutarSQL("Feriado03", Variant({tabela, Variant::FromDate(de), Variant::FromDate(ate)}));
  for (ds->First(); !ds->Eof(); ds->Next()) dias.insert(static_cast<int>(DateOf(ds->Fields(0)->AsDateTime())));
  if (g.escopos > 0) g.janelas.emplace(chave, dias);
  return dias;
}

}  // namespace

TFeriadosDaExecucao::TFeriadosDaExecucao() { ++Guardados().escopos; }

TFeriadosDaExecucao::~TFeriadosDaExecucao() {
  TFeriadosGuardados& g = Guardados();
  if (--g.escopos <= 0) {
    g.escopos = 0;
    g.janelas.clear();
  }
}

TDateTime PegarDiaUtil(TDateTime data, bool avancar, int codigoTabFeriado, bool desconsiderarSabado, int n) {
  if (n < 1) n = 1;
  const int passo = avancar ? 1 : -1;
  // A window wide enough for n working days; widened while none is found.
  int janela = 31 + 3 * n;
  TDateTime dia = DateOf(data);
  int achados = 0;
  for (int tentativa = 0; tentativa < 12; ++tentativa) {
    const TDateTime fim = dia + passo * janela;
    const std::set<int> feriados =
        Feriados(codigoTabFeriado, avancar ? dia : fim, avancar ? fim : dia);
    for (int i = 0; i <= janela; ++i, dia += passo) {
      const int semana = DayOfWeek(dia);
      const bool util = semana != 1 && (!desconsiderarSabado || semana != 7) &&
                        feriados.count(static_cast<int>(dia)) == 0;
      if (util && ++achados == n) return dia;
    }
    janela *= 2;
  }
  throw Exception("Não foi encontrado dia útil a partir de " + FormatDateTime("dd/mm/yyyy", data) + ".");
}

}  // namespace pl
