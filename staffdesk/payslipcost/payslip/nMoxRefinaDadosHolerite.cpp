/*
 * Turns the query rows of one employee into the printed lines of the payslip. Each refiner narrows
 * the event datasets to the employee, walks the rows, appends lines to the employee's or the
 * taker's list, and lifts the ranges again. The plain refiner adds detail lines under an event
 * and, at the last event, decides whether the payslip is kept and which difference lines it gains.
 * The teacher and apportionment refiners group the rows under titles instead. The steps share
 * dataset cursors and the pointer to the latest line, so the order of calls matters, and
 * Configurar has to run first.
 */
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOReplicadorDataset.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "platform/brand/UtilEventos.h"
#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/ControleFerias.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/services/hoursdays/HorasParaDia.h"

namespace {

using pl::Variant;

// Lifts a range opened here, also when an error leaves the step.
class TRangeAberto {
 public:
  // Does not open the range itself. Declare it before the range is set, so that an early return
  // lifts the range too.
  explicit TRangeAberto(pl::TnClientDataSet& ds) : ds_(ds) {}
  ~TRangeAberto() { ds_.CancelRange(); }
  TRangeAberto(const TRangeAberto&) = delete;
  TRangeAberto& operator=(const TRangeAberto&) = delete;

 private:
  pl::TnClientDataSet& ds_;
};

// Puts the event rows' cursor back where it was.
class TCursorGuardado {
 public:
  // The bookmark is taken here, so the guard must be created before the cursor moves. If that row
  // no longer exists at the end, the cursor stays where it is.
  explicit TCursorGuardado(pl::TnClientDataSet& ds) : ds_(ds), marca_(ds.GetBookmark()) {}
  ~TCursorGuardado() {
    if (marca_.Valid() && ds_.BookmarkValid(marca_)) ds_.GotoBookmark(marca_);
  }
  TCursorGuardado(const TCursorGuardado&) = delete;
  TCursorGuardado& operator=(const TCursorGuardado&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  pl::TBookmark marca_;
};

// The index a detail step searches by; set once, the dataset keeps it.
void Indexar(pl::TnClientDataSet& ds, const char* campos) {
  if (ds.GetIndexFieldNames() != campos) ds.SetIndexFieldNames(campos);
}

// Uses the same key as lower and upper bound. A key shorter than the index selects all rows that
// share those leading fields, and the cursor is left on the first of them.
void Restringir(pl::TnClientDataSet& ds, const std::vector<Variant>& chave) {
  ds.SetRange(chave, chave);
  ds.First();
}

bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](const char* e) { return s == e; });
}

// The plural starts above 1: 2 gives "2 Dias", while 1 and 0 give "1 Dia" and "0 Dia".
std::string Dias(double n) { return pl::FloatToStr(n) + (n > 1 ? " Dias" : " Dia"); }

}  // namespace

// --- base ---------------------------------------------------------------------------

TnMoxRefinaDadosHoleriteBase::TnMoxRefinaDadosHoleriteBase() = default;
TnMoxRefinaDadosHoleriteBase::~TnMoxRefinaDadosHoleriteBase() = default;

// Keeps plain pointers to the datasets and their field maps without owning them, so the parameters
// and the queries object must outlive this one. Every dataset except the health plan's is
// dereferenced here for its map and must already exist. The health plan's fields are read by name
// later.
void TnMoxRefinaDadosHoleriteBase::Configurar(const TnMoxOParamEnvelopePgto& AParametros,
                                              TnMoxOConsultasHolerite& c) {
  FParametros = &AParametros;
  FcdsEvento = c.cdsEvento.get();
  FcdsEventoCalculoProf = c.cdsEventoCalculoProf.get();
  FcdsEventoCalculoRateio = c.cdsEventoCalculoRateio.get();
  FcdsEventosTotalizadores = c.cdsEventosTotalizadores.get();
  FcdsFuncContratoProf = c.cdsFuncContratoProf.get();
  FcdsPensaoJudicial = c.cdsPensaoJudicial.get();
  FcdsMemoriaCalculo = c.cdsMemoriaCalculo.get();
  FcdsEventosDissidio = c.cdsEventosDissidio.get();
  FcdsPlanoSaude = c.cdsPlanoSaude.get();
  FcdsPrincipal = c.cdsPrincipal.get();
  FcdsReciboFeriasDiasDesconsiderar = c.cdsReciboFeriasDiasDesconsiderar.get();
  FcdsTotalizadoresCalculoRateio = c.cdsTotalizadoresCalculoRateio.get();
  FEvento = &FcdsEvento->Map<TnMoxMapEvento>();
  FEventoCalculoProf = &FcdsEventoCalculoProf->Map<TnMoxMapEventoCalculoProf>();
  FEventoCalculoRateio = &FcdsEventoCalculoRateio->Map<TnMoxMapEventoCalculoRateio>();
  FEventosTotalizadores = &FcdsEventosTotalizadores->Map<TnMoxMapEventosTotalizadores>();
  FFuncContratoProf = &FcdsFuncContratoProf->Map<TnMoxMapFuncContratoProf>();
  FFuncionario = &FcdsPrincipal->Map<TnMoxMapFuncionario>();
  FPensaoJudicial = &FcdsPensaoJudicial->Map<TnMoxMapPensaoJudicial>();
  FMemoriaCalculo = &FcdsMemoriaCalculo->Map<TnMoxMapMemoriaCalculo>();
  FEventosDissidio = &FcdsEventosDissidio->Map<TnMoxMapEventosDissidio>();
  FReciboFeriasDiasDesconsiderar =
      &FcdsReciboFeriasDiasDesconsiderar->Map<TnMoxMapReciboFeriasDiasDesconsiderar>();
  FTotalizadoresCalculoRateio = &FcdsTotalizadoresCalculoRateio->Map<TnMoxMapEventoCalculoRateio>();
}

// AdicionarTitulo gets its list from here. The apportionment refiner has its own version that
// picks the current taker's list.
TnMoxListaEventosHolerite& TnMoxRefinaDadosHoleriteBase::ListaEventosDestino() {
  return FFuncionarioAtual->ListaEventos();
}

// Only remembers the employee and narrows the datasets. The derived refiners do the walking and
// must call CancelarFiltros when they finish.
void TnMoxRefinaDadosHoleriteBase::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  FFuncionarioAtual = &AFuncionario;
  FiltrarFuncionario();
}

// The four key values have to match the leading index fields of all three event datasets, in this
// order: calculation period, company, establishment, contract.
void TnMoxRefinaDadosHoleriteBase::FiltrarFuncionario() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const std::vector<Variant> chave{Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa),
                                   Variant(f.CodigoEstab), Variant(f.CodigoFuncContr)};
  for (pl::TnClientDataSet* ds : {FcdsEvento, FcdsEventoCalculoProf, FcdsEventoCalculoRateio})
    if (ds) Restringir(*ds, chave);
}

void TnMoxRefinaDadosHoleriteBase::CancelarFiltros() {
  for (pl::TnClientDataSet* ds : {FcdsEvento, FcdsEventoCalculoProf, FcdsEventoCalculoRateio})
    if (ds) ds->CancelRange();
}

// Creates a line already carrying the employee's identification. It is not in any list yet: the
// caller fills in description, value and type, then hands it over.
std::unique_ptr<TnMoxHoleriteEvento> TnMoxRefinaDadosHoleriteBase::NovoEvento() const {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  auto e = std::make_unique<TnMoxHoleriteEvento>();
  e->CodigoPerCalculo = f.CodigoPerCalculo;
  e->CodigoEmpresa = f.CodigoEmpresa;
  e->CodigoEstab = f.CodigoEstab;
  e->CodigoFuncContr = f.CodigoFuncContr;
  e->NomeEmpresa = f.NomeEmpresa;
  e->NomeFunc = f.NomeFunc;
  e->NomeEstab = f.NomeEstab;
  e->Chapeira = f.Chapeira;
  e->ClassificacaoOrganograma = f.ClassificacaoOrganograma;
  e->NomeOutEmp = f.NomeOutEmp;
  e->CodigoOutEmp = f.CodigoOutEmp;
  e->EHApenasTitulo = false;
  return e;
}

// Blank text adds nothing and leaves FEventoAtual on the line before it, so a caller that writes
// to FEventoAtual afterwards must know that the title was really added.
void TnMoxRefinaDadosHoleriteBase::AdicionarTitulo(const std::string& ATexto) {
  if (pl::Trim(ATexto).empty()) return;
  auto e = NovoEvento();
  e->Descricao = ATexto;
  e->TipoEvento = 1;
  // Taken before the move, which empties e. The pointer stays good while the line remains in its
  // list.
  FEventoAtual = e.get();
  ListaEventosDestino().push_back(std::move(e));
}

// The class type is recorded even when the text is blank and no title appears. The row loops
// compare against it to open a title only when the type changes.
void TnMoxRefinaDadosHoleriteBase::AdicionarTituloTipoAula(const std::string& ATexto,
                                                           int ACodigoProfTipoAula) {
  FCodigoProfTipoAula = ACodigoProfTipoAula;
  AdicionarTitulo(ATexto);
}

// Describes the current row of the teacher contract dataset, so the caller has to position it
// first. Both ndsSim and ndsSimResumido add the hourly value, but only ndsSim adds the index: a
// weekly 20 and a DSR of 4 are shown as 24.
std::string TnMoxRefinaDadosHoleriteBase::TextoTipoAula() const {
  const TnMoxMapFuncContratoProf& m = *FFuncContratoProf;
  const TnDetalharSalBaseProf d = FParametros->DetalharSalBaseProf();
  std::string t = m.DescrProfTipoAula->AsString();
  if (d == ndsSim || d == ndsSimResumido) {
    t += " (Valor Hora R$ " + pl::FormatFloat("#,##0.00", m.ValorAula->AsFloat()) + ")";
    if (d == ndsSim)
      t += " - Índice Semanal + DSR: " +
           pl::FormatFloat("#,##0.00", m.IndiceSemanal->AsFloat() + m.IndiceDSR->AsFloat());
  }
  return t;
}

// Looks up one class type of the employee. Without a row the result is empty, and AdicionarTitulo
// then adds no title.
std::string TnMoxRefinaDadosHoleriteBase::DescricaoTipoAula(int ACodigoProfTipoAula) {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  if (!FcdsFuncContratoProf->FindKey({Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa),
                                      Variant(f.CodigoFuncContr), Variant(ACodigoProfTipoAula)}))
    return {};
  return TextoTipoAula();
}

// Appends a heading and one line per class type of the contract, only for the ndsSim option. The
// range guard comes before the check so that the early return also lifts the range.
void TnMoxRefinaDadosHoleriteBase::DetalharSalarioBaseProfessor() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  TRangeAberto r(*FcdsFuncContratoProf);
  Restringir(*FcdsFuncContratoProf,
             {Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa), Variant(f.CodigoFuncContr)});
  if (FcdsFuncContratoProf->IsEmpty() || FParametros->DetalharSalBaseProf() != ndsSim) return;
  AdicionarTitulo("Salário Base Professor");
  for (FcdsFuncContratoProf->First(); !FcdsFuncContratoProf->Eof(); FcdsFuncContratoProf->Next()) {
    AdicionarTitulo("    " + TextoTipoAula());
    // FEventoAtual is certain to be the line just added: with ndsSim the text always contains the
    // hourly value, so it is never blank.
    FEventoAtual->CodigoProfTipoAula = FFuncContratoProf->CodigoProfTipoAula->AsInteger();
  }
}

// --- plain refiner -------------------------------------------------------------------

TnMoxRefinaDadosHoleriteSemQuebras::TnMoxRefinaDadosHoleriteSemQuebras()
    : FMascEvento(std::make_unique<TmoxOMascEvento>()) {}
TnMoxRefinaDadosHoleriteSemQuebras::~TnMoxRefinaDadosHoleriteSemQuebras() = default;

// Compares the current event row with the employee on the same four codes that FiltrarFuncionario
// uses as its key.
bool TnMoxRefinaDadosHoleriteSemQuebras::EventoDoFuncionarioAtual() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const TnMoxMapEvento& m = *FEvento;
  return m.CodigoFuncContr->AsInteger() == f.CodigoFuncContr &&
         m.CodigoEmpresa->AsInteger() == f.CodigoEmpresa &&
         m.CodigoPercalculo->AsInteger() == f.CodigoPerCalculo && m.CodigoEstab->AsInteger() == f.CodigoEstab;
}

void TnMoxRefinaDadosHoleriteSemQuebras::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  TnMoxRefinaDadosHoleriteBase::ProcessarDadosFuncionario(AFuncionario);
  // The teacher refiner turns this flag off. It then gets only the narrowed datasets from here,
  // still under their ranges, and walks them itself.
  if (!FSomenteSemQuebras) return;
  if (!FHorasParaDia)
    FHorasParaDia = std::make_unique<TnHorasParaDia>(std::to_string(FParametros->CodigoEmpresaAtiva()), "",
                                                     AFuncionario.DataFinalFolha, FMascEvento.get());
  try {
    for (FcdsEvento->First(); !FcdsEvento->Eof(); FcdsEvento->Next()) {
      auto e = std::make_unique<TnMoxHoleriteEvento>();
      e->CarregarDadosParaObjeto(*FEvento);
      // The event goes into the list before it is detailed, so that its detail lines come right
      // after it.
      FEventoAtual = e.get();
      FFuncionarioAtual->ListaEventos().push_back(std::move(e));
      DetalharEvento();
    }
    // Runs after the event loop, because the last event may clear the whole list in
    // FinalizarFuncionario.
    DetalharSalarioBaseProfessor();
  } catch (...) {
    // The ranges are lifted before the error goes on, so the next employee does not start from
    // this one's rows.
    CancelarFiltros();
    throw;
  }
  CancelarFiltros();
}

// Adds the detail lines that the panel asks for under the current event: judicial alimony, health
// plan and INSS memory. It reads the event from FEvento, so each detail step has to leave the
// event cursor where it found it.
void TnMoxRefinaDadosHoleriteSemQuebras::DetalharEvento() {
  const TnMoxMapEvento& m = *FEvento;
  const std::string estrutura = m.CodigoEstrut->AsString();
  if (FParametros->PensaoJudicial() &&
      FcdsPensaoJudicial->FindKey({Variant(m.CodigoEmpresa->AsInteger()),
                                   Variant(m.CodigoFuncContr->AsInteger()), Variant(estrutura)}))
    DetalharPensaoJudicial();
  // The option value 1 turns the detail off. The last two digits select the case: "97.09.05" gives
  // 5 and is detailed, while "97.09.00" and "97.09.15" fall outside 1 to 14 and are not.
  if (FParametros->Inteiro("pPlanoSaude") != 1 && estrutura.size() == 8 && estrutura.starts_with("97.09.")) {
    const int n = std::atoi(estrutura.c_str() + 6);
    if (n >= 1 && n <= 14) DetalharPlanoSaude();
  }
  if (FParametros->DetalharINSS() && Em(estrutura, {"98.02.01", "98.02.04", "98.02.09"}))
    DetalharMemoriaINSS();
  // On the last event the payslip is closed. This has to happen while the cursor is still on that
  // row, since FinalizarFuncionario takes company, contract and calculation type from it.
  if (FcdsEvento->RecNo() == FcdsEvento->RecordCount()) FinalizarFuncionario();
}

namespace {

const char* const kIndiceTotalizadores = "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOOUTEMP";
const char* const kIndiceTotalizadoresEvento =
    "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOEVENTO";

// For these procedures a totalised difference row may still print its own line, and with
// calculation type 1 the row is left out of the totals.
bool ProcedimentoSemTotal(int proced) { return proced == 27 || proced == 28 || proced == 55 || proced == 81; }

bool EstruturaFGTS(const std::string& e) {
  return Em(e, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"});
}

// Values other than 1 and 3 all read as "Dissídio".
std::string TextoApuracao(int tipo) {
  return tipo == 1 ? "Acordo Coletivo" : tipo == 3 ? "Conv. Coletiva" : "Dissídio";
}

}  // namespace

// Builds the object on first use and then keeps returning the same one. The teacher refiner needs
// this, because its pass through ProcessarDadosFuncionario returns before the object is built
// there.
TnHorasParaDia& TnMoxRefinaDadosHoleriteSemQuebras::HorasParaDia() {
  if (!FHorasParaDia)
    FHorasParaDia = std::make_unique<TnHorasParaDia>(std::to_string(FParametros->CodigoEmpresaAtiva()), "",
                                                     FFuncionarioAtual->DataFinalFolha, FMascEvento.get());
  return *FHorasParaDia;
}

// Closes the employee's payslip in two steps. It first decides from the panel rule, the dismissal
// and the first dissídio row whether the lines collected so far are thrown away. Then, for two
// combinations of calculation type and integration type, it appends difference lines and adds the
// differences to the totals.
void TnMoxRefinaDadosHoleriteSemQuebras::FinalizarFuncionario() {
  const TnMoxMapEvento& ev = *FEvento;
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  pl::TnClientDataSet& diss = *FcdsEventosDissidio;
  pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
  const TnMoxMapEventosDissidio& d = *FEventosDissidio;
  // This order keeps the rows of one contract together, which the loop below relies on. The totals
  // get the five-field order that DescartarHolerite needs for its lookup and deletion.
  Indexar(diss, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  Indexar(tot, kIndiceTotalizadores);
  const int empresa = ev.CodigoEmpresa->AsInteger();
  const int contrato = ev.CodigoFuncContr->AsInteger();
  // A hit leaves the cursor on the contract's first dissídio row. The integration type is read
  // from it, and the loop further down starts there.
  const bool temDiss = diss.FindKey({Variant(empresa), Variant(contrato)});
  // The event query may not carry the calculation type. The employee's own is used then.
  const int tipoCalc = ev.CodigoTipoCalc.Bound() ? ev.CodigoTipoCalc->AsInteger() : f.CodigoTipoCalculo;
  const bool t7 = tipoCalc == 7, t1 = tipoCalc == 1;
  // Without a match the cursor is on no row of this contract, so the type must not be read and 0
  // stands for none.
  const int integracao = temDiss ? d.TipoIntegracao->AsInteger() : 0;
  const bool i3 = integracao == 3, i5 = integracao == 5;
  const bool dsd = f.DemissaoSemDissidio != 0;
  const int regra = FParametros->RegraEmiteEnvelope();
  const bool cl = regra != 0 && FParametros->ListarLiquidoZerado();
  const bool dem = f.DataDem != 0;

  bool descartar = false, linhas = false;
  // With no dissídio rows the emit-envelope rule alone decides. Rule 0 keeps calculation type 1
  // for employees not dismissed or dismissed within the payroll dates: for a payroll of the 1st to
  // the 30th, a dismissal on the 10th is kept and one on the last day of the previous month is
  // dropped. Rule -1 matches no branch, so the payslip is dropped.
  if (!temDiss) {
    const bool semDemissaoOuNaFolha =
        f.DataDem == 0 || (f.DataDem >= f.DataInicialFolha && f.DataDem <= f.DataFinalFolha);
    const bool mantem = (regra == 1 && f.EmiteEnvel == "1") ||
                        (regra == 0 && f.CodigoTipoCalculo == 1 && semDemissaoOuNaFolha) ||
                        (regra == 2 && f.EmiteEnvel == "0" && f.DataDem == 0);
    descartar = !mantem;
  } else if (dsd) {
    // This payslip survives only if zero net pay is listed, the calculation type is not 7 and the
    // integration type is not 3. No difference lines follow in this branch.
    descartar = !cl || t7 || i3;
  } else if (t7 || i3) {
    // The collected lines go in either case. Only when both conditions hold are new lines written,
    // so that payslip ends up with the differences alone.
    descartar = true;
    linhas = t7 && i3;
  } else {
    // A dismissed employee's payslip is dropped here unless zero net pay is listed.
    descartar = !cl && dem;
    linhas = true;
  }
  if (descartar) DescartarHolerite();
  // Differences are handled only for calculation type 7 with integration 3, or type 1 with
  // integration 5. Type 1 with integration 3, for example, has been dropped above and ends here.
  if (!linhas || !((t7 && i3) || (t1 && i5))) return;

  // AcumularTotalizadorDissidio searches by event as well, so the index gains that field. The
  // switch comes after DescartarHolerite, which works in the five-field order, and both ways out
  // of the block restore that order.
  tot.SetIndexFieldNames(kIndiceTotalizadoresEvento);
  try {
    const bool duasColunas = FParametros->ModeloLayout() == TnMDHolerite2Colunas;
    // Stands for no title yet, so the first printed row counts as a new month.
    pl::TDateTime competTitulo = -1;
    bool tituloProventos = false, tituloDescontos = false;
    // No range is set on the dissídio rows, so the loop itself stops at the first row of another
    // contract.
    for (; !diss.Eof() && d.CodigoEmpresa->AsInteger() == empresa && d.CodigoFuncContr->AsInteger() == contrato;
         diss.Next()) {
      const int codigo = d.CodigoEvento->AsInteger();
      const int proced = d.CodigoProced->AsInteger();
      const std::string estrutura = d.CodigoEstrut->AsString();
      const bool totalizado = d.EventoTotalizado->AsInteger() == 1;
      // A line needs an event code up to 4999 and a positive value. Totalised rows are shown only
      // for the listed procedures and outside the listed structures. A row with code 5000 prints
      // nothing but can still reach the totals below.
      const bool mostrar = codigo <= 4999 && d.ValorEvento->AsFloat() > 0 &&
                           (!totalizado || (ProcedimentoSemTotal(proced) &&
                                            !Em(estrutura, {"98.06.01", "98.06.02", "98.06.03", "98.07.01",
                                                            "98.07.02", "98.07.03"})));
      if (mostrar) {
        const pl::TDateTime compet = d.Compet->AsDateTime();
        const int tipo = d.TipoEvento->AsInteger();
        const std::string apuracao = TextoApuracao(d.TipoApuracaoAnterior->AsInteger());
        // A new month needs new titles. In the two-column layout earnings and the other events
        // each open their own. In the other layouts the second flag starts as already set, so only
        // an earning opens a title.
        if (compet != competTitulo) {
          tituloProventos = false;
          tituloDescontos = !duasColunas;
        }
        const bool provento = EventoProvento(tipo);
        // Totalised rows open no title because their own description names the kind of difference.
        if (!totalizado && ((provento && !tituloProventos) || (!provento && !tituloDescontos))) {
          auto t = NovoEvento();
          competTitulo = compet;
          t->Descricao = "Dif. " + apuracao + " " + pl::FormatDateTime("mm/yyyy", compet);
          t->TipoEvento = tipo;
          FEventoAtual = t.get();
          FFuncionarioAtual->ListaEventos().push_back(std::move(t));
          (provento ? tituloProventos : tituloDescontos) = true;
        }
        auto e = NovoEvento();
        // A totalised row reads as a line of its own, while the others are indented below the
        // month's title.
        e->Descricao = totalizado ? std::to_string(codigo) + " - " + d.DescrEvento->AsString() +
                                        " - Folha Diferença " + apuracao
                                  : "     " + std::to_string(codigo) + " - " + d.DescrEvento->AsString();
        e->CodigoEstrutura = estrutura;
        e->Valor = d.ValorEvento->AsFloat();
        e->BaseEvento = d.BaseEvento->AsFloat();
        e->Referencia = ReferenciaDissidio();
        e->TipoEvento = tipo;
        FEventoAtual = e.get();
        FFuncionarioAtual->ListaEventos().push_back(std::move(e));
      }
      const int integ = d.TipoIntegracao->AsInteger();
      // Separate from the printing above: rows that were not shown are added too. The integration
      // type is checked again on each row, since the test before the loop saw only the first one.
      if ((t1 && integ == 5 && !ProcedimentoSemTotal(proced)) || (t7 && integ == 3)) AcumularTotalizadorDissidio();
    }
  } catch (...) {
    tot.SetIndexFieldNames(kIndiceTotalizadores);
    throw;
  }
  tot.SetIndexFieldNames(kIndiceTotalizadores);
}

// Empties the employee's line list and deletes the employee's rows from the totals, so that
// neither shows the dropped payslip. The totals must be in the five-field order, otherwise the
// rows to delete would not be adjacent.
void TnMoxRefinaDadosHoleriteSemQuebras::DescartarHolerite() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  FFuncionarioAtual->ListaEventos().clear();
  // The line it pointed to was destroyed with the list.
  FEventoAtual = nullptr;
  pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
  const TnMoxMapEventosTotalizadores& m = *FEventosTotalizadores;
  const std::vector<Variant> chave{Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa), Variant(f.CodigoEstab),
                                   Variant(f.CodigoFuncContr), Variant(f.CodigoOutEmp)};
  if (!tot.FindKey(chave)) return;
  // There is no Next in the loop: deleting a row brings the following one under the cursor, and a
  // Next would skip it. The key is compared each time to stop at the next employee's rows.
  while (!tot.Eof() && m.CodigoPercalculo->AsInteger() == f.CodigoPerCalculo &&
         m.CodigoEmpresa->AsInteger() == f.CodigoEmpresa && m.CodigoEstab->AsInteger() == f.CodigoEstab &&
         m.CodigoFuncContr->AsInteger() == f.CodigoFuncContr && m.CodigoOutEmp->AsInteger() == f.CodigoOutEmp)
    tot.Delete();
}

// Adds the current dissídio row to the totals row of the same employee, taker and event, or
// creates that row. Two rows of one event worth 50 and 30 end as one row with 80 in
// VALOREVENTODISSIDIO. The lookup needs the six-field index that FinalizarFuncionario sets.
void TnMoxRefinaDadosHoleriteSemQuebras::AcumularTotalizadorDissidio() {
  const TnMoxMapEvento& ev = *FEvento;
  const TnMoxMapEventosDissidio& d = *FEventosDissidio;
  pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
  const std::string estrutura = d.CodigoEstrut->AsString();
  const double valor = d.ValorEvento->AsFloat();
  const double base = d.BaseEvento->AsFloat();
  // Works only while the row is being edited.
  auto somar = [&](const char* campo, double v) {
    pl::TField* c = tot.FieldByName(campo);
    c->SetAsFloat(c->AsFloat() + v);
  };
  if (tot.FindKey({Variant(ev.CodigoPercalculo->AsInteger()), Variant(ev.CodigoEmpresa->AsInteger()),
                   Variant(ev.CodigoEstab->AsInteger()), Variant(ev.CodigoFuncContr->AsInteger()),
                   Variant(ev.CodigoOutEmp->AsInteger()), Variant(d.CodigoEvento->AsInteger())})) {
    tot.Edit();
    if (EstruturaFGTS(estrutura)) somar("VALORFGTS", valor);
    somar("BASEEVENTODISSIDIO", base);
    somar("VALOREVENTODISSIDIO", valor);
    tot.Post();
    return;
  }
  tot.Append();
  // The identifying columns come from the current payroll event, and a column missing on either
  // side is skipped.
  for (const char* c : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOTIPOCALC", "CODIGOESTAB", "CODIGOFUNCCONTR",
                        "CLASSIFORGAN", "CODIGOOUTEMP", "COMPET"})
    if (pl::TField* alvo = tot.FindField(c))
      if (const pl::TField* origem = FcdsEvento->FindField(c)) alvo->SetValue(origem->AsVariant());
  for (const char* c : {"NOMEEMPRESA", "NOMEFUNC", "NOMEESTAB", "CHAPEIRA"})
    if (pl::TField* alvo = tot.FindField(c)) alvo->Clear();
  tot.FieldByName("CODIGOEVENTO")->SetAsInteger(d.CodigoEvento->AsInteger());
  tot.FieldByName("REFEREVENTO")->SetAsFloat(d.ReferEvento->AsFloat());
  tot.FieldByName("CODIGOESTRUT")->SetAsString(estrutura);
  // The ordinary value and base start at zero, because this event had no row in the totals. The
  // difference goes only into its own columns.
  tot.FieldByName("VALOREVENTO")->SetAsFloat(0);
  tot.FieldByName("BASEEVENTO")->SetAsFloat(0);
  tot.FieldByName("VALOREVENTODISSIDIO")->SetAsFloat(valor);
  tot.FieldByName("BASEEVENTODISSIDIO")->SetAsFloat(base);
  tot.FieldByName("VALORFGTS")->SetAsFloat(EstruturaFGTS(estrutura) ? valor : 0);
  tot.Post();
}

// Gives the reference text of the current dissídio row. The ungrouped reference is preferred when
// it is above zero: 0 ungrouped and 8 grouped uses 8.
std::string TnMoxRefinaDadosHoleriteSemQuebras::ReferenciaDissidio() {
  const TnMoxMapEventosDissidio& d = *FEventosDissidio;
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const double naoAgrupado = d.ReferEventoNaoAgrupado->AsFloat();
  const double referencia = naoAgrupado > 0 ? naoAgrupado : d.ReferEvento->AsFloat();
  const std::string estrutura = d.CodigoEstrut->AsString();
  const int exibir = FParametros->Inteiro("pHoraDia");
  const int empresa = d.CodigoEmpresa->AsInteger(), contrato = d.CodigoFuncContr->AsInteger();
  const int evento = d.CodigoEvento->AsInteger();
  // Option 2 uses the hours-to-day object for every event, and option 3 for all but absence
  // structures. The remaining cases use the plain event mask below.
  if (exibir == 2 || (exibir == 3 && !pl::EstruturaDeFalta(estrutura)))
    return HorasParaDia().GetReferEventMask(empresa, contrato, evento, pl::EndOfTheMonth(f.Compet),
                                            d.CodigoProced->AsInteger(), f.TipoQuebraCaixa, referencia, estrutura,
                                            pl::FloatToStr(referencia), "1", f.HoraCent, nullptr, false, false,
                                            true, nullptr, nullptr, false);
  return FMascEvento->GetReferEventEx(empresa, contrato, evento, referencia, true);
}

// Returns the part of a vacation amount that falls in the employee's payroll dates: 300 over 30
// vacation days, 10 of them in the period, gives 100. The number of days in the period is also
// handed back when the caller passes a pointer.
double TnMoxRefinaDadosHoleriteSemQuebras::ValorProporcionalFerias(double AValor, pl::TDateTime AInicio,
                                                                   pl::TDateTime AFim, pl::TDateTime AAbono,
                                                                   double ADias, double ADiasAbono,
                                                                   int* ADiasNoPeriodo) {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  // The dates the employee's receipts disregard, in the dataset's order.
  std::vector<pl::TDateTime> desconsiderar;
  if (FcdsReciboFeriasDiasDesconsiderar) {
    TRangeAberto r(*FcdsReciboFeriasDiasDesconsiderar);
    Restringir(*FcdsReciboFeriasDiasDesconsiderar, {Variant(f.CodigoEmpresa), Variant(f.CodigoFuncContr)});
    for (; !FcdsReciboFeriasDiasDesconsiderar->Eof(); FcdsReciboFeriasDiasDesconsiderar->Next())
      desconsiderar.push_back(FReciboFeriasDiasDesconsiderar->Data->AsDateTime());
  }
  // The disregarded dates were collected first because they take part in the day count.
  const TControleFerias cf(AInicio, AFim, AAbono, ADias, ADiasAbono, desconsiderar, f.DataInicialFolha,
                           f.DataFinalFolha);
  if (ADiasNoPeriodo) *ADiasNoPeriodo = cf.DiasFeriasNoPeriodo();
  return pl::Dividir(AValor, cf.DiasFerias()) * cf.DiasFeriasNoPeriodo();
}

// Adds one line per beneficiary of the current alimony event. Structure "97.02.02" prints the
// stored value whole, and the others print only the vacation share that falls in the payroll
// dates.
void TnMoxRefinaDadosHoleriteSemQuebras::DetalharPensaoJudicial() {
  const TnMoxMapEvento& m = *FEvento;
  TCursorGuardado cursor(*FcdsEvento);
  TRangeAberto r(*FcdsPensaoJudicial);
  FcdsPensaoJudicial->SetRange(
      {Variant(m.CodigoEmpresa->AsInteger()), Variant(m.CodigoFuncContr->AsInteger()),
       Variant(m.CodigoEstrut->AsString())},
      {Variant(m.CodigoEmpresa->AsInteger()), Variant(m.CodigoFuncContr->AsInteger()),
       Variant(m.CodigoEstrut->AsString())});
  const TnMoxMapPensaoJudicial& p = *FPensaoJudicial;
  for (FcdsPensaoJudicial->First(); !FcdsPensaoJudicial->Eof(); FcdsPensaoJudicial->Next()) {
    auto e = NovoEvento();
    if (p.CodigoEstrut->AsString() == "97.02.02")
      e->Valor = p.Valor->AsFloat();
    else
      e->Valor = ValorProporcionalFerias(p.Valor->AsFloat(), p.DataInicialFerias->AsDateTime(),
                                         p.DataFinalFerias->AsDateTime(), p.DataAbono->AsDateTime(),
                                         p.DiasFerias->AsFloat(), p.DiasAbono->AsFloat());
    e->Descricao = p.NomeBenef->AsString();
    // Payment type 1 shows the percentage, such as "30%". The other types show a fixed text.
    e->Referencia = p.TipoPGTO->AsInteger() == 1 ? pl::FloatToStr(p.PercValor->AsFloat()) + "%" : "Vlr fixo";
    e->TipoEvento = 3;
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  }
}

// Splits the current health plan event into one line per beneficiary. The two last digits of the
// structure choose the expense type, whether vacation rows are meant, and whose share is read.
void TnMoxRefinaDadosHoleriteSemQuebras::DetalharPlanoSaude() {
  const TnMoxMapEvento& m = *FEvento;
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const std::string estrutura = m.CodigoEstrut->AsString();
  const int n = std::atoi(estrutura.c_str() + 6);  // 97.09.nn
  // From 1 to 12 the expense types repeat in threes. For "97.09.11" this gives (11 - 1) % 3 + 1 =
  // 2, and the tests below make it a vacation row with the employer's share.
  const int tipoDespesa = n == 13 ? 4 : n == 14 ? 5 : (n - 1) % 3 + 1;
  const bool ferias = (n >= 4 && n <= 6) || (n >= 10 && n <= 12);
  const bool valorEmpresa = n >= 7 && n <= 12;  // the employer's share
  const int opcao = FParametros->Inteiro("pPlanoSaude");
  TCursorGuardado cursor(*FcdsEvento);
  Indexar(*FcdsPlanoSaude, "CodigoEmpresa;CodigoFunccontr;TipoDespesa");
  TRangeAberto r(*FcdsPlanoSaude);
  Restringir(*FcdsPlanoSaude, {Variant(f.CodigoEmpresa), Variant(f.CodigoFuncContr), Variant(tipoDespesa)});
  FVlrEventoPlanoSaude = m.ValorEvento->AsFloat();
  FReferenciaEventoPlanoSaude = m.ReferEvento->AsFloat();
  FContadorPlanoSaude = 0;
  FVlrTotalPlanoSaude = 0;
  pl::TnClientDataSet& ps = *FcdsPlanoSaude;
  // The fields are fetched once and follow the cursor through the loop.
  const pl::TField* inicioFerias = ps.FieldByName("DataInicialFerias");
  const pl::TField* valor = ps.FieldByName("VALOR");
  const pl::TField* valorEmp = ps.FieldByName("VALORBENFEMP");
  const int total = ps.RecordCount();
  for (ps.First(); !ps.Eof(); ps.Next()) {
    const double montante = valorEmpresa ? valorEmp->AsFloat() : valor->AsFloat();
    // A row belongs to a vacation event only if it has a vacation start, and to the others only if
    // it has none. Rows without a positive amount are skipped as well.
    if (montante <= 0 || (ferias == inicioFerias->IsNull())) continue;
    const bool ultima = ps.RecNo() == total;
    auto e = NovoEvento();
    e->CodigoEstrutura = estrutura;
    // The counter numbers only the printed lines, so skipped rows leave no gap.
    e->Descricao =
        " " + std::to_string(FContadorPlanoSaude + 1) + " - " + ps.FieldByName("NomeBenef")->AsString();
    if (opcao == 3) e->Descricao += "/" + ps.FieldByName("NomeOutEmp")->AsString();
    ++FContadorPlanoSaude;
    e->Referencia = Dias(FReferenciaEventoPlanoSaude);
    if (!ferias) {
      e->Valor = montante;
    } else {
      int p = 0;
      e->Valor = ValorProporcionalFerias(
          montante, inicioFerias->AsDateTime(), ps.FieldByName("DataFinalFerias")->AsDateTime(),
          ps.FieldByName("DataAbono")->AsDateTime(), ps.FieldByName("DiasFerias")->AsFloat(),
          ps.FieldByName("DiasAbono")->AsFloat(), &p);
      // The line's own share is added before the remainder is taken. With an event of 100 and
      // three shares of 33.33 the total is 99.99, and the last line becomes 33.34.
      FVlrTotalPlanoSaude += e->Valor;
      // The last share takes what the shares leave of the event's value.
      if (ultima) e->Valor += pl::RoundValor(std::fabs(FVlrEventoPlanoSaude - FVlrTotalPlanoSaude), 2);
      // Replaces the event's reference with the vacation days that fall in the payroll period.
      e->Referencia = Dias(p);
    }
    e->TipoEvento = m.TipoEvento->AsInteger();
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  }
}

// Prints the stored formula texts of the current INSS event as lines with value zero, so they
// explain the event without adding to the amounts.
void TnMoxRefinaDadosHoleriteSemQuebras::DetalharMemoriaINSS() {
  const TnMoxMapEvento& m = *FEvento;
  TCursorGuardado cursor(*FcdsEvento);
  // The key covers the first three fields, and SEQ as the fourth puts the formula lines in
  // sequence.
  Indexar(*FcdsMemoriaCalculo, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO;SEQ");
  const std::vector<Variant> chave{Variant(m.CodigoEmpresa->AsInteger()),
                                   Variant(m.CodigoFuncContr->AsInteger()),
                                   Variant(m.CodigoEvento->AsInteger())};
  if (!FcdsMemoriaCalculo->FindKey(chave)) return;
  TRangeAberto r(*FcdsMemoriaCalculo);
  Restringir(*FcdsMemoriaCalculo, chave);
  for (; !FcdsMemoriaCalculo->Eof(); FcdsMemoriaCalculo->Next()) {
    auto e = NovoEvento();
    e->CodigoEstrutura = m.CodigoEstrut->AsString();
    e->Descricao = FMemoriaCalculo->DescFormula->AsString();
    e->Valor = 0;
    e->TipoEvento = m.TipoEvento->AsInteger();
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  }
}

// --- teacher refiner -----------------------------------------------------------------

TnMoxRefinaDadosHoleriteProfessor::TnMoxRefinaDadosHoleriteProfessor() { FSomenteSemQuebras = false; }
TnMoxRefinaDadosHoleriteProfessor::~TnMoxRefinaDadosHoleriteProfessor() = default;

// The same four-code comparison, made on the teacher rows.
bool TnMoxRefinaDadosHoleriteProfessor::EventoDoFuncionarioAtual() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const TnMoxMapEventoCalculoProf& m = *FEventoCalculoProf;
  return m.CodigoFuncContr->AsInteger() == f.CodigoFuncContr && m.CodigoEmpresa->AsInteger() == f.CodigoEmpresa &&
         m.CodigoPercalculo->AsInteger() == f.CodigoPerCalculo && m.CodigoEstab->AsInteger() == f.CodigoEstab;
}

// Groups the employee's teacher rows by event or by class type, as the panel asks; any other
// option prints no such lines. The inherited call only opens the ranges here, so this method has
// to lift them on both ways out.
void TnMoxRefinaDadosHoleriteProfessor::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  TnMoxRefinaDadosHoleriteSemQuebras::ProcessarDadosFuncionario(AFuncionario);
  try {
    CopiarEventosSemRateio();
    if (FParametros->Professor() == TnPorEvento)
      DetalharPorEvento();
    else if (FParametros->Professor() == TnPorTipoAula)
      DetalharPorTipoAula();
  } catch (...) {
    CancelarFiltros();
    // The clone and the list of printed events belong to one employee and must not reach the next.
    FCloneEventosSemRateio.reset();
    FEventosSomadosJaImpressos.clear();
    throw;
  }
  CancelarFiltros();
  FCloneEventosSemRateio.reset();
  FEventosSomadosJaImpressos.clear();
  DetalharSalarioBaseProfessor();
}

// Copies the employee's plain event rows, which the open range limits, into a private dataset with
// its own index. IncluirLinhaProfessor can then search by event without moving the cursor or
// changing the index of FcdsEvento.
void TnMoxRefinaDadosHoleriteProfessor::CopiarEventosSemRateio() {
  FCloneEventosSemRateio = std::make_unique<pl::TnClientDataSet>();
  TnMoxOReplicadorDataset r;
  r.SetTarget(FCloneEventosSemRateio.get());
  r.PrepararComo(*FcdsEvento);
  // The index can be set only after PrepararComo has created the fields.
  FCloneEventosSemRateio->SetIndexFieldNames(
      "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOEVENTO");
  r.SetSource(FcdsEvento);
  r.Replicar();
}

// Opens a title when the event changes, for apportioned rows only. The rows of one event must be
// adjacent, otherwise its title would repeat.
void TnMoxRefinaDadosHoleriteProfessor::DetalharPorEvento() {
  FCodEvento = 0;
  const TnMoxMapEventoCalculoProf& m = *FEventoCalculoProf;
  for (FcdsEventoCalculoProf->First(); !FcdsEventoCalculoProf->Eof(); FcdsEventoCalculoProf->Next()) {
    const int evento = m.CodigoEvento->AsInteger();
    if (evento != FCodEvento && m.RateiotipoAula->AsInteger() == 1) {
      const std::string titulo = m.DescrEvento->AsString();
      AdicionarTitulo(titulo);
      // A blank title adds no line, and FEventoAtual would then still be an earlier line that must
      // not receive this code.
      if (!pl::Trim(titulo).empty()) FEventoAtual->CodigoEvento = evento;
      FCodEvento = evento;
    }
    IncluirLinhaProfessor();
  }
}

// Opens a title whenever the class type changes on an apportioned row, with the events listed
// below it.
void TnMoxRefinaDadosHoleriteProfessor::DetalharPorTipoAula() {
  const TnMoxMapEventoCalculoProf& m = *FEventoCalculoProf;
  FcdsEventoCalculoProf->First();
  if (FcdsEventoCalculoProf->Eof()) return;
  {
    // The first title does not depend on a comparison, since FCodigoProfTipoAula may still hold
    // the previous employee's type.
    const int tipo = m.CodigoProfTipoAula->AsInteger();
    AdicionarTituloTipoAula(DescricaoTipoAula(tipo), tipo);
  }
  // Starts without going back or forward, so the row that gave the first title also gets its line.
  for (; !FcdsEventoCalculoProf->Eof(); FcdsEventoCalculoProf->Next()) {
    const int tipo = m.CodigoProfTipoAula->AsInteger();
    if (tipo != FCodigoProfTipoAula && m.RateiotipoAula->AsInteger() == 1)
      AdicionarTituloTipoAula(DescricaoTipoAula(tipo), tipo);
    IncluirLinhaProfessor();
  }
}

// An apportioned row becomes an indented line with its own values. For other rows the event is
// printed once, with the figures of the plain event row.
void TnMoxRefinaDadosHoleriteProfessor::IncluirLinhaProfessor() {
  const TnMoxMapEventoCalculoProf& m = *FEventoCalculoProf;
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const int evento = m.CodigoEvento->AsInteger();
  if (m.RateiotipoAula->AsInteger() == 1) {
    auto e = NovoEvento();
    // Shows whichever name the title does not: the event below a class type, or the class type
    // below an event.
    e->Descricao = "    " + (FParametros->Professor() == TnPorTipoAula ? m.DescrEvento->AsString()
                                                                          : m.DescrProfTipoAula->AsString());
    e->CodigoProfTipoAula = m.CodigoProfTipoAula->AsInteger();
    e->CodigoEvento = evento;
    e->BaseEvento = m.BaseEvento->AsFloat();
    e->Referencia = m.ReferEvento->AsString();
    e->TipoEvento = m.TipoEvento->AsInteger();
    e->Valor = m.ValorEvento->AsFloat();
    e->CodigoEstrutura = m.CodigoEstrut->AsString();
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
    return;
  }
  // An event that is not apportioned can come up on several teacher rows. Later ones are skipped
  // so that its full value is not repeated.
  if (std::find(FEventosSomadosJaImpressos.begin(), FEventosSomadosJaImpressos.end(), evento) !=
      FEventosSomadosJaImpressos.end())
    return;
  pl::TnClientDataSet& c = *FCloneEventosSemRateio;
  if (!c.FindKey({Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa), Variant(f.CodigoEstab),
                  Variant(f.CodigoFuncContr), Variant(evento)}))
    return;
  // Marked only once the plain row has been found, so an event without one is simply looked up
  // again at its next row.
  FEventosSomadosJaImpressos.push_back(evento);
  auto e = NovoEvento();
  e->CodigoEvento = c.FieldByName("CODIGOEVENTO")->AsInteger();
  e->BaseEvento = c.FieldByName("BASEEVENTO")->AsFloat();
  e->Referencia = c.FieldByName("REFEREVENTO")->AsString();
  e->TipoEvento = c.FieldByName("TIPOEVENTO")->AsInteger();
  e->Descricao = c.FieldByName("DESCREVENTO")->AsString();
  e->Valor = c.FieldByName("VALOREVENTO")->AsFloat();
  e->CodigoEstrutura = c.FieldByName("CodigoEstrut")->AsString();
  e->CodigoProfTipoAula = m.CodigoProfTipoAula->AsInteger();
  FEventoAtual = e.get();
  FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  DetalharEvento();
}

// --- apportionment refiner ----------------------------------------------------------

bool TnMoxRefinaDadosHoleriteRateio::EventoDoFuncionarioAtual() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const TnMoxMapEventoCalculoRateio& m = *FEventoCalculoRateio;
  return m.CodigoFuncContr->AsInteger() == f.CodigoFuncContr && m.CodigoEmpresa->AsInteger() == f.CodigoEmpresa &&
         m.CodigoPercalculo->AsInteger() == f.CodigoPerCalculo && m.CodigoEstab->AsInteger() == f.CodigoEstab;
}

// Before the first taker is opened there is no taker list, and lines go to the employee's own.
TnMoxListaEventosHolerite& TnMoxRefinaDadosHoleriteRateio::ListaEventosDestino() {
  return FTomatorAtual ? FTomatorAtual->ListaEventos() : FFuncionarioAtual->ListaEventos();
}

// Walks the apportionment rows and opens a block whenever the taker changes. The rows must come
// grouped by taker, or a taker that returns would get a second block. An employee without rows
// gets no taker.
void TnMoxRefinaDadosHoleriteRateio::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  TnMoxRefinaDadosHoleriteBase::ProcessarDadosFuncionario(AFuncionario);
  // The pointer left from the previous employee refers to that employee's taker.
  FTomatorAtual = nullptr;
  try {
    FcdsEventoCalculoRateio->First();
    if (!FcdsEventoCalculoRateio->Eof()) {
      IniciarTomador();
      for (; !FcdsEventoCalculoRateio->Eof(); FcdsEventoCalculoRateio->Next()) {
        if (FEventoCalculoRateio->CodigoOutEmp->AsInteger() != FTomatorAtual->Codigo) IniciarTomador();
        IncluirLinhaRateio();
      }
    }
  } catch (...) {
    CancelarFiltros();
    throw;
  }
  CancelarFiltros();
}

// Opens a taker block from the current row. The taker must be current and the employee's taker
// fields filled before the titles are added: the titles go to the taker's list, and NovoEvento
// copies those fields into them.
void TnMoxRefinaDadosHoleriteRateio::IniciarTomador() {
  const TnMoxMapEventoCalculoRateio& m = *FEventoCalculoRateio;
  auto t = std::make_unique<TnMoxHoleriteTomador>();
  t->Codigo = m.CodigoOutEmp->AsInteger();
  t->Nome = m.NomeOutEmp->AsString();
  FTomatorAtual = t.get();
  FFuncionarioAtual->ListaTomadores().push_back(std::move(t));
  FFuncionarioAtual->NomeOutEmp = FTomatorAtual->Nome;
  FFuncionarioAtual->CodigoOutEmp = FTomatorAtual->Codigo;
  // Cleared per taker, so a summed event can appear once under each of them.
  FEventosSomadosJaImpressos.clear();
  AdicionarTitulo("Tomador: " + std::to_string(FTomatorAtual->Codigo) + "-" + FTomatorAtual->Nome);
  // Also records the class type, so the first row of the block does not open the same title again.
  AdicionarTituloTipoAula("    " + m.DescrProfTipoAula->AsString(), m.CodigoProfTipoAula->AsInteger());
}

// Adds the current row to the taker's list, after a new class type title if the type has changed.
void TnMoxRefinaDadosHoleriteRateio::IncluirLinhaRateio() {
  const TnMoxMapEventoCalculoRateio& m = *FEventoCalculoRateio;
  const int tipoAula = m.CodigoProfTipoAula->AsInteger();
  if (tipoAula != FCodigoProfTipoAula)
    AdicionarTituloTipoAula("    " + DescricaoTipoAula(tipoAula), tipoAula);
  const int evento = m.CodigoEvento->AsInteger();
  if (std::find(FEventosSomadosJaImpressos.begin(), FEventosSomadosJaImpressos.end(), evento) !=
      FEventosSomadosJaImpressos.end())
    return;
  auto e = NovoEvento();
  e->CodigoEvento = evento;
  e->BaseEvento = m.BaseEvento->AsFloat();
  e->Referencia = m.ReferEvento->AsString();
  e->TipoEvento = m.TipoEvento->AsInteger();
  e->CodigoEstrutura = m.CodigoEstrut->AsString();
  e->NomeOutEmp = FTomatorAtual->Nome;
  e->CodigoOutEmp = FTomatorAtual->Codigo;
  // A row that is not apportioned but has a class type shows the event's total. Apportioned rows,
  // and rows with class type 0, show their own value.
  if (m.RateiotipoAula->AsInteger() != 1 && tipoAula != 0) {
    e->Descricao = m.DescrEvento->AsString();
    FEventosSomadosJaImpressos.push_back(evento);
    // The event's value over all the employee's takers.
    double soma = 0;
    // The sum runs the cursor over all the employee's rows, and the caller's loop needs it back on
    // this one. The fields read through m follow the cursor, so everything taken from this row is
    // read beforehand. Rows of 100 and 50 under two takers give 150.
    TCursorGuardado cursor(*FcdsEventoCalculoRateio);
    for (FcdsEventoCalculoRateio->First(); !FcdsEventoCalculoRateio->Eof(); FcdsEventoCalculoRateio->Next())
      if (m.CodigoEvento->AsInteger() == evento) soma += m.ValorEvento->AsFloat();
    e->Valor = soma;
  } else {
    e->Descricao = "    " + m.DescrEvento->AsString();
    e->Valor = m.ValorEvento->AsFloat();
  }
  FEventoAtual = e.get();
  FTomatorAtual->ListaEventos().push_back(std::move(e));
}
