// Memory-of-calculation lines of the event being calculated: the skeleton
// opened before the procedure runs, the formula and figure lines added after
// it, and the removal of the event's lines.
#include <array>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Operations, record kinds and value kind of the lines.
constexpr int opTexto = 0, opResultado = 3;
constexpr int regLinha = 1, regGrupo = 2;
constexpr int vlrLinha = 1;

// Type-group lines under "Base Cálculo", in the order they are opened, with
// the slot of the memory's group ids that the container reads for them.
struct TGrupoTipo {
  const char* Texto;
  // Index into the memory's IdGrupoTipo, separate from the row's position here: the second row
  // fills slot 17 while the third fills slot 1. Slots 0 to 17 each appear once, so reordering rows
  // changes only the order in which lines are opened, as long as each text keeps its slot.
  std::size_t Slot;
};
constexpr std::array<TGrupoTipo, 18> kGrupos = {{
    {"Valores (Tipos: 1 a 10 e 91 a 94)", 0},
    {"Valores (Tipos: 95)", 17},
    {"Avos (Tipos: 11 a 15)", 1},
    {"Valores Hora (Tipos: 16 a 30)", 2},
    {"Bases (Tipos: 31 a 40)", 3},
    {"Fixo (Tipos: 41 a 50)", 4},
    {"Referências (Tipos: 51 a 60)", 5},
    {"Médias Hora (Tipos: 61 a 70)", 6},
    {"Médias Valor (Tipos: 71 a 80)", 7},
    {"Valor Acrescentar Proporcional Adto 13º (Tipo: 82)", 8},
    {"Valor Acrescentar Sem Descontar Adto 13º (Tipo: 83)", 9},
    {"Referência e Base Acrescentar (Tipo: 84)", 10},
    {"Valor e Base Acrescentar (Tipo: 85)", 11},
    {"Valor e Ref. Acrescentar (Tipo: 86)", 12},
    {"Valor, Ref. e Base Acrescentar (Tipo: 87)", 13},
    {"Base Acrescentar (Tipo: 88)", 14},
    {"Referência Acrescentar (Tipo: 89)", 15},
    {"Valor Acrescentar (Tipo: 90)", 16},
}};

// Columns of the union average-exception cursors, the employee and the receipt.
enum : int {
  seMoeda = 2,
  seDiaConversao = 3,
  seTipoMediaHoraExtra = 5,
  sdMeses = 2,
  sdMaiores = 3,
  sdDivisor = 4,
  fnSindicato = 3,
  rfInicioPerAquis = 5,
  rfFimPerAquis = 16,
};

// Codes outside 1 to 6 give nullptr, which the caller takes as "add no line"; the result must be
// tested before it is made into a string.
const char* TextoDiaConversao(int dia) {
  switch (dia) {
    case 1:
      return "Dia Conversão Exceção: Data Inicial do Cálculo";
    case 2:
      return "Dia Conversão Exceção: Data Final do Cálculo";
    case 3:
      return "Dia Conversão Exceção: Data do Pagamento";
    case 4:
      return "Dia Conversão Exceção: Índice Acumulado";
    case 5:
      return "Dia Conversão Exceção: Índice Acumulado Composto";
    case 6:
      return "Dia Conversão Exceção: Índice Acumulado IGP-M";
    default:
      return nullptr;
  }
}

// Lines of the union's average exception of the event, under the event line.
void LinhasExcecaoMedia(TCalculoContainer& c, int codigoEvento, int idEvento) {
  auto& excecaoEvento = c.FcurSindExcecaoMediaEvento;
  // Both the general exception and the per-event cursor must be open, and the general one must
  // have a row; otherwise no exception line is written.
  if (!Aberto(c.FcurSindExcecaoMedia) || c.FcurSindExcecaoMedia->IsEmpty() || !Aberto(excecaoEvento)) return;
  const auto posicao = excecaoEvento->GetBookmark();
  // Puts the event cursor back on the row it held at entry, on each way out, including the early
  // return when the search below finds nothing. Without it the search would leave the shared
  // cursor moved for other users.
  struct TVoltar {
    pl::TnClientDataSet& ds;
    pl::TBookmark pos;
    ~TVoltar() {
      if (ds.BookmarkValid(pos)) ds.GotoBookmark(pos);
    }
  } voltar{*excecaoEvento, posicao};
  // The match on the employee's union and the event code only decides whether the exception
  // applies to this event. The figures printed below come from the other two exception cursors.
  if (!Localizar(*excecaoEvento,
                 {pl::Variant(Int(c.FcurFuncionario, fnSindicato)), pl::Variant(codigoEvento)}))
    return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  auto linha = [&](const std::string& texto, double valor) {
    m.AddMemCalc(0, texto, valor, opTexto, idEvento, pl::tnMCTpValor, regLinha, vlrLinha);
  };
  linha("Meses Média Exceção", Num(c.FcurSindExcecaoMediaDet, sdMeses));
  linha("Divisor Média Exceção", Num(c.FcurSindExcecaoMediaDet, sdDivisor));
  linha("Maior Média Exceção", Num(c.FcurSindExcecaoMediaDet, sdMaiores));
  // Kind 1 also prints the acquisition period; every other kind is printed as "Últimos Meses" with
  // the fixed value 2, whatever code the column holds.
  if (Int(c.FcurSindExcecaoMedia, seTipoMediaHoraExtra) == 1) {
    linha("Tipo Média Horas Extra Exceção (Média Hora Extra Aquisitivo)", 1);
    const pl::TField* inicio = container_linhas::Coluna(c.curReciboFerias, rfInicioPerAquis);
    // The period line depends on the start date alone: when the column is missing or null the line
    // is left out, since there would be no period to show.
    if (inicio != nullptr && !inicio->IsNull())
      linha("Período Aquisitivo: " + inicio->AsString() + " à " + Texto(c.curReciboFerias, rfFimPerAquis), 0);
  } else {
    linha("Tipo Média Horas Extra Exceção (Últimos Meses)", 2);
  }
  const int moeda = Int(c.FcurSindExcecaoMedia, seMoeda);
  // Currency 0 means no currency exception, so the conversion day is not read either. With
  // currency 2 and day 3, two lines follow: "Moeda Exceção" with 2, and the payment-date text with
  // 3.
  if (moeda != 0) {
    linha("Moeda Exceção", moeda);
    const int dia = Int(c.FcurSindExcecaoMedia, seDiaConversao);
    if (const char* texto = TextoDiaConversao(dia)) linha(texto, dia);
  }
}

}  // namespace

// Opens the event's tree and keeps the new ids in the shared memory module, where
// ValidarMemCalcEvento, ValidarMemCalcEventoTotais and ExcluirMemCalcEvento find them later. A
// parent must be added before its children because each child is given the parent's id. A true
// ValidarEvento means the event gets no lines, so the ids of the preceding event stay in place.
void TmoxOProcedBasePack::IniciarMemCalcEvento() {
  if (ValidarEvento()) return;
  TCalculoContainer& c = *FContainer;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  std::string descricao;
  // When the event is not found the description stays empty, and the line for event 120 reads "120
  // - ".
  if (Localizar(c.FCloneCurEvento, {pl::Variant(FCodigoEvento)})) descricao = Texto(c.FCloneCurEvento, 42);
  m.IdEvento = m.AddMemCalc(FCodigoEvento, std::to_string(FCodigoEvento) + " - " + descricao, 0, opTexto,
                            m.IdRaiz, pl::tnMCTpValor, regGrupo, vlrLinha);
  LinhasExcecaoMedia(c, FCodigoEvento, m.IdEvento);
  m.IdBase = m.AddMemCalc(0, "Base Cálculo", 0, opResultado, m.IdEvento, pl::tnMCTpValor, regLinha, vlrLinha);
  // The groups hang from IdBase, so that line has to exist before this loop. Each id goes to the
  // row's slot, not to its loop position.
  for (const auto& g : kGrupos)
    m.IdGrupoTipo[g.Slot] =
        m.AddMemCalc(0, g.Texto, 0, opResultado, m.IdBase, pl::tnMCTpValor, regGrupo, vlrLinha);
  m.IdReferencia =
      m.AddMemCalc(0, "Referência", 0, opResultado, m.IdEvento, pl::tnMCTpValor, regGrupo, vlrLinha);
  m.IdValor = m.AddMemCalc(0, "Valor", 0, opResultado, m.IdEvento, pl::tnMCTpValor, regGrupo, vlrLinha);
}

// Runs after the calculation and relies on the ids stored by IniciarMemCalcEvento for the same
// event. It first writes the totals on the base, reference and value lines, then hangs the formula
// and calculation texts beneath them.
void TmoxOProcedBasePack::ValidarMemCalcEvento() {
  if (ValidarEvento()) return;
  TCalculoContainer& c = *FContainer;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.ValidarRegistroID(m.IdEvento);
  ValidarMemCalcEventoTotais();
  // Adds up to two lines under the given parent. The formula line carries 0 and is plain text,
  // while the calculation line carries the result and its value type. An empty text drops its own
  // line only.
  auto parte = [&](int pai, const std::string& formula, const std::string& calculo, double resultado,
                   pl::TnTipoMemCalculoTpVlr tipo) {
    if (!formula.empty())
      m.AddMemCalc(0, "Fórmula: " + formula, 0, opTexto, pai, pl::tnMCTpValor, regLinha, vlrLinha);
    if (!calculo.empty())
      m.AddMemCalc(0, "Cálculo: " + calculo, resultado, opResultado, pai, tipo, regLinha, vlrLinha);
  };
  const bool separado = c.FUtilCalcProfNovo && FEventoTipoAulaSeparado();
  int pai = m.IdBase;
  // The base texts move under a class-type heading only if the description is not blank; otherwise
  // they stay directly under the base line.
  if (separado && !pl::Trim(GetDescrTipoAula()).empty())
    pai = m.AddMemCalc(0, GetDescrTipoAula(), 0, opTexto, m.IdBase, pl::tnMCTpValor, regLinha, vlrLinha);
  parte(pai, FFormulaBase, FCalculoBase, FResultadoBase, FTpVlrBase);
  pai = m.IdReferencia;
  // The joined texts are empty only when both are, so the heading is added if at least one line
  // will follow it. This avoids a heading with nothing below it.
  if (c.FUtilCalcProfNovo && !(FFormulaRefer + FCalculoRefer).empty() && FEventoTipoAulaSeparado())
    pai =
        m.AddMemCalc(0, GetDescrTipoAula(), 0, opTexto, m.IdReferencia, pl::tnMCTpValor, regLinha, vlrLinha);
  parte(pai, FFormulaRefer, FCalculoRefer, FResultadoReferencia, FTpVlrRefer);
  pai = m.IdValor;
  if (c.FUtilCalcProfNovo && !(FFormulaValor + FCalculoValor).empty() && FEventoTipoAulaSeparado())
    pai = m.AddMemCalc(0, GetDescrTipoAula(), 0, opTexto, m.IdValor, pl::tnMCTpValor, regLinha, vlrLinha);
  parte(pai, FFormulaValor, FCalculoValor, FResultadoValor, FTpVlrValor);
}

// Copies the three results onto the lines opened beforehand, together with their value types. It
// tests MemoriaLigada itself, so it can also be called on its own with the memory switched off.
void TmoxOProcedBasePack::ValidarMemCalcEventoTotais() {
  if (!MemoriaLigada() || ValidarEvento()) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  auto total = [&m](double resultado, int linha, pl::TnTipoMemCalculoTpVlr tipo) {
    // A zero result leaves the line as it was opened, value and type included. With base 1000,
    // reference 0 and value 300, only the base and value lines are updated; negative results are
    // written too.
    if (resultado == 0) return;
    m.ValidarRegistroID(linha);
    m.AtualizarValor(linha, resultado, false);
    m.AtualizarTipoValor(linha, tipo);
  };
  total(FResultadoBase, m.IdBase, FTpVlrBase);
  total(FResultadoReferencia, m.IdReferencia, FTpVlrRefer);
  total(FResultadoValor, m.IdValor, FTpVlrValor);
}

// Removes by the id currently held in IdEvento, so it has to run before IniciarMemCalcEvento opens
// another event and replaces that id.
void TmoxOProcedBasePack::ExcluirMemCalcEvento() {
  if (!MemoriaLigada() || ValidarEvento()) return;
  pl::MemCalc()->ExcluirMemCalculo(pl::MemCalc()->IdEvento);
}
