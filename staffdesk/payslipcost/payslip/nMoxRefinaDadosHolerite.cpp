#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "wagebase/payroll-records/ControleFerias.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/services/hoursdays/HorasParaDia.h"

namespace {

using pl::Variant;

// Lifts a range opened here, also when an error leaves the step.
class TRangeAberto {
 public:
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

void Restringir(pl::TnClientDataSet& ds, const std::vector<Variant>& chave) {
  ds.SetRange(chave, chave);
  ds.First();
}

bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](const char* e) { return s == e; });
}

std::string Dias(double n) { return pl::FloatToStr(n) + (n > 1 ? " Dias" : " Dia"); }

}  // namespace

// --- base ---------------------------------------------------------------------------

TnMoxRefinaDadosHoleriteBase::TnMoxRefinaDadosHoleriteBase() = default;
TnMoxRefinaDadosHoleriteBase::~TnMoxRefinaDadosHoleriteBase() = default;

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

TnMoxListaEventosHolerite& TnMoxRefinaDadosHoleriteBase::ListaEventosDestino() {
  return FFuncionarioAtual->ListaEventos();
}

void TnMoxRefinaDadosHoleriteBase::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  FFuncionarioAtual = &AFuncionario;
  FiltrarFuncionario();
}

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

void TnMoxRefinaDadosHoleriteBase::AdicionarTitulo(const std::string& ATexto) {
  if (pl::Trim(ATexto).empty()) return;
  auto e = NovoEvento();
  e->Descricao = ATexto;
  e->TipoEvento = 1;
  FEventoAtual = e.get();
  ListaEventosDestino().push_back(std::move(e));
}

void TnMoxRefinaDadosHoleriteBase::AdicionarTituloTipoAula(const std::string& ATexto,
                                                           int ACodigoProfTipoAula) {
  FCodigoProfTipoAula = ACodigoProfTipoAula;
  AdicionarTitulo(ATexto);
}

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

std::string TnMoxRefinaDadosHoleriteBase::DescricaoTipoAula(int ACodigoProfTipoAula) {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  if (!FcdsFuncContratoProf->FindKey({Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa),
                                      Variant(f.CodigoFuncContr), Variant(ACodigoProfTipoAula)}))
    return {};
  return TextoTipoAula();
}

void TnMoxRefinaDadosHoleriteBase::DetalharSalarioBaseProfessor() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  TRangeAberto r(*FcdsFuncContratoProf);
  Restringir(*FcdsFuncContratoProf,
             {Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa), Variant(f.CodigoFuncContr)});
  if (FcdsFuncContratoProf->IsEmpty() || FParametros->DetalharSalBaseProf() != ndsSim) return;
  AdicionarTitulo("Salário Base Professor");
  for (FcdsFuncContratoProf->First(); !FcdsFuncContratoProf->Eof(); FcdsFuncContratoProf->Next()) {
    AdicionarTitulo("    " + TextoTipoAula());
    FEventoAtual->CodigoProfTipoAula = FFuncContratoProf->CodigoProfTipoAula->AsInteger();
  }
}

// --- plain refiner -------------------------------------------------------------------

TnMoxRefinaDadosHoleriteSemQuebras::TnMoxRefinaDadosHoleriteSemQuebras()
    : FMascEvento(std::make_unique<TmoxOMascEvento>()) {}
TnMoxRefinaDadosHoleriteSemQuebras::~TnMoxRefinaDadosHoleriteSemQuebras() = default;

bool TnMoxRefinaDadosHoleriteSemQuebras::EventoDoFuncionarioAtual() {
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const TnMoxMapEvento& m = *FEvento;
  return m.CodigoFuncContr->AsInteger() == f.CodigoFuncContr &&
         m.CodigoEmpresa->AsInteger() == f.CodigoEmpresa &&
         m.CodigoPercalculo->AsInteger() == f.CodigoPerCalculo && m.CodigoEstab->AsInteger() == f.CodigoEstab;
}

void TnMoxRefinaDadosHoleriteSemQuebras::ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) {
  TnMoxRefinaDadosHoleriteBase::ProcessarDadosFuncionario(AFuncionario);
  if (!FSomenteSemQuebras) return;
  if (!FHorasParaDia)
    FHorasParaDia = std::make_unique<TnHorasParaDia>(std::to_string(FParametros->CodigoEmpresaAtiva()), "",
                                                     AFuncionario.DataFinalFolha, FMascEvento.get());
  try {
    for (FcdsEvento->First(); !FcdsEvento->Eof(); FcdsEvento->Next()) {
      auto e = std::make_unique<TnMoxHoleriteEvento>();
      e->CarregarDadosParaObjeto(*FEvento);
      FEventoAtual = e.get();
      FFuncionarioAtual->ListaEventos().push_back(std::move(e));
      DetalharEvento();
    }
    DetalharSalarioBaseProfessor();
  } catch (...) {
    CancelarFiltros();
    throw;
  }
  CancelarFiltros();
}

void TnMoxRefinaDadosHoleriteSemQuebras::DetalharEvento() {
  const TnMoxMapEvento& m = *FEvento;
  const std::string estrutura = m.CodigoEstrut->AsString();
  if (FParametros->PensaoJudicial() &&
      FcdsPensaoJudicial->FindKey({Variant(m.CodigoEmpresa->AsInteger()),
                                   Variant(m.CodigoFuncContr->AsInteger()), Variant(estrutura)}))
    DetalharPensaoJudicial();
  if (FParametros->Inteiro("pPlanoSaude") != 1 && estrutura.size() == 8 && estrutura.starts_with("97.09.")) {
    const int n = std::atoi(estrutura.c_str() + 6);
    if (n >= 1 && n <= 14) DetalharPlanoSaude();
  }
  if (FParametros->DetalharINSS() && Em(estrutura, {"98.02.01", "98.02.04", "98.02.09"}))
    DetalharMemoriaINSS();
  if (FcdsEvento->RecNo() == FcdsEvento->RecordCount()) FinalizarFuncionario();
}

void TnMoxRefinaDadosHoleriteSemQuebras::FinalizarFuncionario() {
  // Substituto: the end-of-employee step (whether the payslip is printed,
  // the agreement difference lines) comes with the payslip screens; until
  // then an employee ends with the lines refined here.
}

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
  const TControleFerias cf(AInicio, AFim, AAbono, ADias, ADiasAbono, desconsiderar, f.DataInicialFolha,
                           f.DataFinalFolha);
  if (ADiasNoPeriodo) *ADiasNoPeriodo = cf.DiasFeriasNoPeriodo();
  return pl::Dividir(AValor, cf.DiasFerias()) * cf.DiasFeriasNoPeriodo();
}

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
    e->Referencia = p.TipoPGTO->AsInteger() == 1 ? pl::FloatToStr(p.PercValor->AsFloat()) + "%" : "Vlr fixo";
    e->TipoEvento = 3;
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  }
}

void TnMoxRefinaDadosHoleriteSemQuebras::DetalharPlanoSaude() {
  const TnMoxMapEvento& m = *FEvento;
  const TnMoxHoleriteFuncionario& f = *FFuncionarioAtual;
  const std::string estrutura = m.CodigoEstrut->AsString();
  const int n = std::atoi(estrutura.c_str() + 6);  // 97.09.nn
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
  const pl::TField* inicioFerias = ps.FieldByName("DataInicialFerias");
  const pl::TField* valor = ps.FieldByName("VALOR");
  const pl::TField* valorEmp = ps.FieldByName("VALORBENFEMP");
  const int total = ps.RecordCount();
  for (ps.First(); !ps.Eof(); ps.Next()) {
    const double montante = valorEmpresa ? valorEmp->AsFloat() : valor->AsFloat();
    if (montante <= 0 || (ferias == inicioFerias->IsNull())) continue;
    const bool ultima = ps.RecNo() == total;
    auto e = NovoEvento();
    e->CodigoEstrutura = estrutura;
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
      FVlrTotalPlanoSaude += e->Valor;
      // The last share takes what the shares leave of the event's value.
      if (ultima) e->Valor += pl::RoundValor(std::fabs(FVlrEventoPlanoSaude - FVlrTotalPlanoSaude), 2);
      e->Referencia = Dias(p);
    }
    e->TipoEvento = m.TipoEvento->AsInteger();
    FEventoAtual = e.get();
    FFuncionarioAtual->ListaEventos().push_back(std::move(e));
  }
}

void TnMoxRefinaDadosHoleriteSemQuebras::DetalharMemoriaINSS() {
  const TnMoxMapEvento& m = *FEvento;
  TCursorGuardado cursor(*FcdsEvento);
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
