/*
 * Builds a tree of text and value lines that shows how the termination's remuneration figures were
 * reached. The helpers find a line by its parent and exact text, or create it, and the free
 * functions hang values and formulas under what they return. TnMemoriaUltimosSalarios works as an
 * observer instead: its constructor lays out headings and groups, then UltimosSalarios calls Linha
 * per counted row and FecharMes per closed month. Line ids are the only link between steps, so a
 * parent must exist before its children, and 0 stands for no line.
 */
#include "wagecore/results/nmoxOGravacaoRescisaoMemoria.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

namespace {

// Line kinds: 0 text, 1 adds, 3 result or group. Record kind 2 lines stay
// out of the memory until validated.
constexpr int opTexto = 0, opSoma = 1, opResultado = 3;
constexpr int regLinha = 1, regGrupo = 2;

// Passes 0 as the event code, so a line tied to an event has to call AddMemCalc directly, as the
// "Valor" of event 13969 does.
int NovaLinha(pl::TnDMMemoriaCalculo& m, std::string_view texto, double valor, int operacao, int pai,
              int tpReg = regLinha) {
  return m.AddMemCalc(0, texto, valor, operacao, pai, pl::tnMCTpValor, tpReg, 1);
}

// A heading the event's accumulators make under the root; made here when no
// accumulator reached it.
int Cabecalho(pl::TnDMMemoriaCalculo& m, std::string_view texto) {
  // Looks the heading up before adding it, so a second call with the same text reuses the line
  // instead of making a twin.
  const int id = LinhaFilhaMemoria(m, m.IdRaiz, texto);
  return id != 0 ? id : NovaLinha(m, texto, 0, opResultado, m.IdRaiz);
}

// Values of the accumulators' base lines under the heading ("Base Cálculo" /
// "Integral" and "Proporcional"), when they exist.
void ValoresBase(pl::TnDMMemoriaCalculo& m, int cabecalho, double integral, double proporcional) {
  // Without a base line there is nothing to fill in: the two values are dropped here and no line
  // is created for them.
  const int base = LinhaFilhaMemoria(m, cabecalho, "Base Cálculo");
  if (base == 0) return;
  if (const int id = LinhaFilhaMemoria(m, base, "Integral")) m.AtualizarValor(id, integral, false);
  if (const int id = LinhaFilhaMemoria(m, base, "Proporcional")) m.AtualizarValor(id, proporcional, false);
}

}  // namespace

// Compares direct children only, by exact text, accents included, and returns the first match. The
// wording of a heading therefore works as its key: changing it where the line is created but not
// where it is searched makes the search return 0.
int LinhaFilhaMemoria(const pl::TnDMMemoriaCalculo& mem, int pai, std::string_view texto) {
  for (int id : mem.Filhos(pai)) {
    const pl::TnLinhaMemCalc* l = mem.Linha(id);
    if (l != nullptr && l->Texto == texto) return id;
  }
  return 0;
}

TnMemoriaUltimosSalarios::TnMemoriaUltimosSalarios(pl::TnDMMemoriaCalculo& mem,
                                                   const std::unique_ptr<pl::TnClientDataSet>& eventos)
    : mem_(mem), eventos_(eventos) {
  const char* const titulos[2] = {"Remuneração Seguro Desemprego Antepenúltimo",
                                  "Remuneração Seguro Desemprego Penúltimo"};
  for (int i = 0; i < 2; ++i) {
    TnLinhasMes& mes = meses_[i];
    // The heading and its two groups are group records, held back until ValidarRegistroID is
    // called on them. A month without rows thus leaves its empty groups unvalidated.
    mes.Cabecalho = NovaLinha(mem_, titulos[i], 0, opTexto, mem_.IdRaiz, regGrupo);
    const int base = NovaLinha(mem_, "Base Cálculo", 0, opTexto, mes.Cabecalho);
    mes.Proporcional = NovaLinha(mem_, "Proporcional", 0, opResultado, base, regGrupo);
    mes.Integral = NovaLinha(mem_, "Integral", 0, opResultado, base, regGrupo);
  }
}

void TnMemoriaUltimosSalarios::Linha(int posicao, const TEventoMesRescisao& evento) {
  std::string descricao;
  // The field count is checked because column 42 is read by position. When the event isn't found
  // or the table is narrower, the row is still written, with an empty description after the dash.
  if (container_busca::Localizar(eventos_, {pl::Variant(evento.CodigoEvento)}) && eventos_->FieldCount() > 42)
    descricao = eventos_->Fields(42)->AsString();
  const TnLinhasMes& mes = Mes(posicao);
  // Kind 1 goes to the proportional group and other kinds to the integral one, the same split
  // UltimosSalarios uses for its sums; the two must change together.
  const int grupo = evento.Remuneracao == 1 ? mes.Proporcional : mes.Integral;
  mem_.AddMemCalc(0, pl::IntToStr(evento.CodigoEvento) + " - " + descricao, evento.Valor, opSoma, grupo,
                  pl::tnMCTpValor, regLinha, 1);
  mem_.ValidarRegistroID(grupo);
}

void TnMemoriaUltimosSalarios::FecharMes(int posicao, double integral, double proporcional,
                                         int diasAfastamento, double valor) {
  const TnLinhasMes& mes = Mes(posicao);
  // Same limit as RemuneracaoMes: from 30 leave days on the month is worth 0, so it gets no
  // "Valor" line and only its heading is validated. This also keeps a zero divisor out of the
  // formula text.
  if (diasAfastamento < 30) {
    // Positions 1 and 2 share the second heading, so that heading can receive two "Valor" lines,
    // one per closed month.
    const int idValor = NovaLinha(mem_, "Valor", 0, opResultado, mes.Cabecalho);
    // The "Valor" line itself carries 0 and the amount sits on the calculation line below it. The
    // amount arrives already computed by the caller; here only its text is composed.
    if (valor != 0) {
      const std::string i = pl::FloatToStr(integral), p = pl::FloatToStr(proporcional);
      if (diasAfastamento <= 0) {
        NovaLinha(mem_, "Fórmula: (Bs Calc Integral + Bs Calc Proporcional", 0, opResultado, idValor);
        NovaLinha(mem_, "Cálculo: (" + i + " + " + p + ")", valor, opResultado, idValor);
      } else {
        NovaLinha(mem_, "Fórmula: (Bs Calc Integral + (Bs Calc Proporcional / (30 - Dias Afastamento) * 30)",
                  0, opResultado, idValor);
        NovaLinha(mem_,
                  "Cálculo: (" + i + " + (" + p + " / (30 - " + pl::IntToStr(diasAfastamento) + ") * 30)",
                  valor, opResultado, idValor);
      }
    }
  }
  mem_.ValidarRegistroID(mes.Cabecalho);
}

void MemoriaUltimaRemuneracao(pl::TnDMMemoriaCalculo& mem, double integral, double proporcional,
                              int diasRescisao) {
  const int cabecalho = Cabecalho(mem, "Remuneração Seguro Desemprego Último");
  ValoresBase(mem, cabecalho, integral, proporcional);
  const int idValor = NovaLinha(mem, "Valor", 0, opResultado, cabecalho);
  if (integral != 0) NovaLinha(mem, "Bs Calc Integral", integral, opResultado, idValor);
  // The proportional part is scaled to a 30-day month: 900 over 18 days is shown as 900 / 18 * 30
  // = 1500. It stays a separate line from the integral part, and no line with their sum is added.
  if (proporcional != 0) {
    const int idProp = NovaLinha(mem, "Proporcional", 0, opResultado, idValor);
    NovaLinha(mem, "Fórmula: (Bs Calc Proporcional / Dias Rescisão * 30)", 0, opResultado, idProp);
    NovaLinha(mem,
              "Cálculo: (" + pl::FloatToStr(proporcional) + " / " + pl::IntToStr(diasRescisao) + " * 30)",
              pl::Dividir(proporcional, diasRescisao) * 30, opResultado, idProp);
  }
}

void MemoriaRemuneracaoCaged(pl::TnDMMemoriaCalculo& mem, double integral, double proporcional,
                             pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  const int cabecalho = Cabecalho(mem, "Remuneração Caged");
  ValoresBase(mem, cabecalho, integral, proporcional);
  const int idValor = NovaLinha(mem, "Valor", 0, opResultado, cabecalho);
  if (integral != 0) NovaLinha(mem, "Bs Calc Integral", integral, opResultado, idValor);
  if (proporcional != 0) {
    const int idProp = NovaLinha(mem, "Proporcional", 0, opResultado, idValor);
    NovaLinha(mem, "Fórmula: (Bs Calc Proporcional / (Data Final - Data Inicial + 1) * 30)", 0, opResultado,
              idProp);
    // Both ends of the period count, hence the + 1, and DateOf drops the time of day so that the
    // difference is in whole days. From the 1st to the 15th gives 15 days, so 750 becomes 750 / 15
    // * 30 = 1500.
    NovaLinha(mem,
              "Cálculo: (" + pl::FloatToStr(proporcional) + " / (" + pl::DateToStr(dataFinal) + " - " +
                  pl::DateToStr(dataInicial) + " + 1) * 30)",
              pl::Dividir(proporcional, pl::DateOf(dataFinal) - pl::DateOf(dataInicial) + 1) * 30,
              opResultado, idProp);
  }
}

void MemoriaRemuneracaoRescisao(pl::TnDMMemoriaCalculo& mem,
                                const std::vector<TnEventoRemunRescisao>& eventos, int diasTrabalhados) {
  // Both lines hang from IdRemuneracaoRescisao, which has to be set before this call.
  mem.IdBase = NovaLinha(mem, "Base Cálculo", 0, opTexto, mem.IdRemuneracaoRescisao);
  const int idValor =
      mem.AddMemCalc(13969, "Valor", 0, opTexto, mem.IdRemuneracaoRescisao, pl::tnMCTpValor, regLinha, 1);
  // Indexed directly by the kind, so slot 0 stays unused.
  double soma[3] = {0, 0, 0};  // by kind: 1 proportional, 2 integral
  int grupo[3] = {0, 0, 0};
  // Integral rows go first whatever the order of the input; rows of a kind other than 1 or 2 are
  // left out of both the lines and the sums.
  for (int tipo : {2, 1}) {
    for (const TnEventoRemunRescisao& e : eventos) {
      if (e.Remuneracao != tipo) continue;
      soma[tipo] += e.Valor;
      // The group is created at its first row, so a kind without rows gets no group, and its id of
      // 0 tells the final updates to skip it.
      if (grupo[tipo] == 0)
        grupo[tipo] = NovaLinha(mem, tipo == 2 ? "Integral" : "Proporcional", 0, opResultado, mem.IdBase);
      NovaLinha(mem, pl::IntToStr(e.CodigoEvento) + "-" + e.Descricao, e.Valor, opSoma, grupo[tipo]);
    }
  }
  const double integral = soma[2], proporcional = soma[1];
  NovaLinha(mem, "Fórmula: (Bs Calc Proporcional / Dias Trabalhados * 30) + Bs Calc Integral", 0, opResultado,
            idValor);
  // The amount comes from RemuneracaoRescisao, so the text must follow that function if its
  // formula changes.
  NovaLinha(mem,
            "Cálculo: (" + pl::FormatFloat("#,##0.00", proporcional) + " / " + pl::IntToStr(diasTrabalhados) +
                " * 30) + " + pl::FormatFloat("#,##0.00", integral),
            RemuneracaoRescisao(integral, proporcional, diasTrabalhados), opResultado, idValor);
  // Group values can be set only now that the sums are complete. A proportional sum of zero or
  // less leaves its group at the 0 it was created with, whereas the integral group takes its sum
  // whatever the sign.
  if (proporcional > 0 && grupo[1] != 0) mem.AtualizarValor(grupo[1], proporcional, false);
  if (grupo[2] != 0) mem.AtualizarValor(grupo[2], integral, false);
}
