/*
 * Shows how an employee's hours fall by day and by situation. DoProcess copies the screen's items
 * into CalculoConsulta, runs the calculation and reads the result from its container, through
 * ExibirHorasSituacao or, when the container uses the professor calculation, ExibirHorasProfessor.
 * Both fill the same two text grids in FGrades and share the classification and total rules below.
 * Leaving a period field loads its dates and type through the single cursor cPeriodoCalculo, and
 * Executar repeats that lookup before it calculates. DataModuleCreate has to run first, as it
 * creates CalculoConsulta.
 */
#include "staffdesk/consultations/nmoxDPHoraFunc.h"

#include <map>

#include "platform/brand/FormatoValor.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/RegrasRescisao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/services/consultation/CalculoConsulta.h"

namespace staffdesk {

// Codes 6 and 14 share one text, so a summary can show two rows with the same name. A code without
// a text gives an empty string, yet it still gets a row if SituacaoListada accepts it.
std::string DescricaoSituacao(int t) {
  switch (t) {
    case 1: return "Trabalhando";
    case 2: return "Férias";
    case 3: return "Auxílio Doença";
    case 4: return "Acidente de Trabalho";
    case 5: return "Serviço Militar";
    case 6: return "Licença Maternidade";
    case 7: return "Rescisão";
    case 8: return "Licença sem Remuneração";
    case 9: return "Licença Remunerada";
    case 10: return "Licença Médica";
    case 11: return "Mandato Sindical";
    case 13: return "Transferência para outra empresa";
    case 14: return "Licença Maternidade";
    case 15: return "Prêmio Férias";
    case 17: return "Falecimento";
    case 18: return "Licença Paternidade";
    case 19: return "Doação de Sangue";
    case 20: return "Comparecimento em Juízo";
    case 21: return "Provas de Vestibular";
    case 22: return "Saída Antecipada";
    case 26: return "Licença Maternidade Prorrogação";
    case 27: return "Suspensão";
    case 28: return "Licença Paternidade Prorrogação";
    case 71: return "Férias Indenizadas";
    case 72: return "Aviso Prévio Trabalhado";
    case 73: return "Aviso Prévio Proporcional";
    case 79: return "Horas Intra Jornada";
    case 80: return "Aviso Prévio Indenizado";
    case 81: return "Aviso Prévio Reavido";
    case 82: return "Estabilidade";
    case 83: return "Fim de Contrato Empresa";
    case 84: return "Fim de Contrato Empregado";
    case 85: return "Férias Vencidas";
    case 86: return "Férias Proporcionais";
    case 87: return "DSR Indenizado";
    case 88: return "DSR Trabalhados";
    case 90: return "Abono de Férias";
    case 94: return "DSR Feriado";
    case 97: return "DSR Normal";
    case 98: return "DSR Faltas";
    case 99: return "Faltas";
    default: return "";
  }
}

// Types 3 and 6 read the same but are not interchangeable: ClassificarHoras counts type 3 as
// normal hours for a professor and type 6 as DSR for everybody.
std::string DescricaoTipoHorario(int t) {
  static const char* const kNomes[] = {"Nenhum", "Normal", "Folga", "Feriado", "Sábado", "DSR", "Feriado"};
  return t >= 0 && t <= 6 ? kNomes[t] : "";
}

// Decides which situations get a summary row; both display methods apply it.
bool SituacaoListada(int t) { return t != 91 && t != 92 && t != 93 && t != 95 && t != 96; }
// Types 27, 98 and 99 keep their own row but stay out of the totals. With 13200 minutes of type 1
// and 480 of type 99, both rows appear and the total is 13200.
bool SituacaoNoTotal(int t) { return t != 27 && t != 98 && t != 99; }

// Chooses the pair of day columns for an entry; the result indexes kCampos, and -1 means no
// column. Situation 1 on schedule type 3 gives lhNormal for a professor and lhDSR for others.
// Situation 1 on type 2 or 4 gives -1.
int ClassificarHoras(int tipoSit, int tipoHorario, bool professor) {
  if (tipoSit == 1 || tipoSit == 72) {
    if (tipoHorario == 1 || (professor && tipoHorario == 3)) return lhNormal;
    if (tipoHorario == 5 || tipoHorario == 6 || (!professor && tipoHorario == 3)) return lhDSR;
    return -1;
  }
  // Tested before the schedule type, so situation 79 goes to its own columns whatever the schedule
  // says.
  if (tipoSit == 79) return lhIntra;
  if (tipoHorario >= 1 && tipoHorario <= 6) return lhAfast;
  return -1;
}

// Hours are stored as text already formatted by the caller, so the grids can show an empty cell
// for zero but cannot be summed; totals have to be built from the numbers beforehand.
TnGradesHoraFunc::TnGradesHoraFunc() {
  using namespace pl;
  TnClientDataSet& d = Dias;
  d.AddField("TipoAula", ftString, 80);
  d.AddField("Data", ftString, 10);
  d.AddField("DiaSemana", ftString, 20);
  d.AddField("Situacao", ftString, 100);
  d.AddField("TipoSituacao", ftString, 100);
  d.AddField("Escala", ftString, 10);
  d.AddField("TipoHorario", ftString, 20);
  d.AddField("QtdHorasDia", ftString, 20);
  for (const char* c : {"HrsNormaisDiurnas", "HrsNormaisNoturnas", "DSRDiurno", "DSRNoturno", "HrsAfastDiurno",
                        "HrsAfastNoturno", "HrsIntraJornadaDiurno", "HrsIntraJornadaNoturno"})
    d.AddField(c, ftString, 20);
  d.CreateDataSet();
  struct Rotulo {
    const char* campo;
    const char* rotulo;
  };
  for (const Rotulo& r : {Rotulo{"TipoAula", "Tipo Aula"}, Rotulo{"Data", "Data"}, Rotulo{"DiaSemana", "Dia da Semana"},
                          Rotulo{"Situacao", "Situação"}, Rotulo{"TipoSituacao", "Tipo Situação"},
                          Rotulo{"Escala", "Escala"}, Rotulo{"TipoHorario", "Tipo Horário"},
                          Rotulo{"QtdHorasDia", "Qtd Horas Dia"}, Rotulo{"HrsNormaisDiurnas", "Hrs Normais Diurnas"},
                          Rotulo{"HrsNormaisNoturnas", "Hrs Normais Noturnas"}, Rotulo{"DSRDiurno", "DSR Diurno"},
                          Rotulo{"DSRNoturno", "DSR Noturno"}, Rotulo{"HrsAfastDiurno", "Hrs Afast Diurno"},
                          Rotulo{"HrsAfastNoturno", "Hrs Afast Noturno"},
                          Rotulo{"HrsIntraJornadaDiurno", "Hrs Intra Jornada Diurno"},
                          Rotulo{"HrsIntraJornadaNoturno", "Hrs Intra Jornada Noturno"}})
    d.FieldByName(r.campo)->DisplayLabel = r.rotulo;
  TnClientDataSet& s = Situacoes;
  s.AddField("TipoAula", ftString, 80);
  s.AddField("Situacao", ftString, 60);
  s.AddField("HorasDiurnas", ftString, 20);
  s.AddField("HorasNoturnas", ftString, 20);
  s.AddField("TotalHoras", ftString, 20);
  s.CreateDataSet();
  for (const Rotulo& r : {Rotulo{"TipoAula", "Tipo Aula"}, Rotulo{"Situacao", "Situação"},
                          Rotulo{"HorasDiurnas", "Horas Diurnas"}, Rotulo{"HorasNoturnas", "Horas Noturnas"},
                          Rotulo{"TotalHoras", "Total Horas"}})
    s.FieldByName(r.campo)->DisplayLabel = r.rotulo;
}

// Empties the rows but keeps the structure, so the grids bound to these sets stay valid between
// runs.
void TnGradesHoraFunc::Limpar() {
  Dias.EmptyDataSet();
  Situacoes.EmptyDataSet();
}

namespace {

// Daytime and night column for each class of hours. The rows have to follow the values of the lh
// constants, because ClassificarHoras' result is used as the index; the columns' order in the grid
// is different and does not matter here.
const char* const kCampos[4][2] = {{"HrsNormaisDiurnas", "HrsNormaisNoturnas"},
                                   {"DSRDiurno", "DSRNoturno"},
                                   {"HrsIntraJornadaDiurno", "HrsIntraJornadaNoturno"},
                                   {"HrsAfastDiurno", "HrsAfastNoturno"}};

struct TnSoma {
  long long diurnas = 0, noturnas = 0;
  long long Total() const { return diurnas + noturnas; }
};

// Appends `valor` to a ';' list unless it is in it already (when `unico`).
void Acrescentar(std::string& lista, const std::string& valor, bool unico) {
  // Compares whole entries, not substrings: adding "1" to "12;3" gives "12;3;1", where a plain
  // search would have found the 1 inside 12. The emptiness test lets an empty value into an empty
  // list.
  if (unico) {
    std::size_t i = 0;
    while (i <= lista.size()) {
      std::size_t f = lista.find(';', i);
      if (f == std::string::npos) f = lista.size();
      if (lista.compare(i, f - i, valor) == 0 && !lista.empty()) return;
      i = f + 1;
    }
  }
  lista += (lista.empty() ? "" : ";") + valor;
}

// Also used for the professor entries, which are passed as the same base type.
void CabecalhoDia(pl::TnClientDataSet& d, const TDadosPreCalc& e) {
  d.FieldByName("Data")->SetAsString(pl::FormatDateTime("dd/mm/yyyy", e.DataEscala));
  d.FieldByName("DiaSemana")->SetAsString(pl::FormatDateTime("dddd", e.DataEscala));
  d.FieldByName("Escala")->SetAsString(pl::IntToStr(e.CodigoEscala));
  d.FieldByName("TipoHorario")->SetAsString(DescricaoTipoHorario(e.TipoHorario));
}

// The formatter comes from the caller, so a heading row can pass one that returns empty text and
// leave its three hour cells blank.
void LinhaSituacao(pl::TnClientDataSet& s, const std::string& tipoAula, const std::string& situacao,
                   const TnSoma& soma, const TnFormatoHoras& horas) {
  s.Append();
  s.FieldByName("TipoAula")->SetAsString(tipoAula);
  s.FieldByName("Situacao")->SetAsString(situacao);
  s.FieldByName("HorasDiurnas")->SetAsString(horas(static_cast<double>(soma.diurnas)));
  s.FieldByName("HorasNoturnas")->SetAsString(horas(static_cast<double>(soma.noturnas)));
  s.FieldByName("TotalHoras")->SetAsString(horas(static_cast<double>(soma.Total())));
  s.Post();
}

}  // namespace

// Fills both grids from the callbacks in fonte, so it does not depend on the calculation
// container. The day grid adds up the entries of each day, while the summary takes the
// calculation's own totals per situation and is not derived from the day rows.
void PreencherHorasSituacao(const TnFontePreCalculo& fonte, const TnFormatoHoras& horas, TnGradesHoraFunc& g) {
  g.Limpar();
  pl::TnClientDataSet& d = g.Dias;
  // 32 slots are as many as the dates from a start to that start plus 31 days, the window
  // DoProcess sets for a termination.
  for (int dia = 1; dia <= 32; ++dia) {
    const TDadosPreCalc* primeiro = fonte.Dados(dia, 0);
    // Entry 0 stands for the whole day: without it the day is skipped. An entry without a date is
    // skipped as well, unless FormaCalculo is 2.
    if (!primeiro || (primeiro->DataEscala <= 0 && fonte.FormaCalculo != 2)) continue;
    d.Append();
    CabecalhoDia(d, *primeiro);
    std::string situacao, tipo;
    TnSoma linhas[4];
    TnSoma diaTotal;
    for (int i = 0; i <= fonte.HighPeriodo(dia); ++i) {
      const TDadosPreCalc* e = fonte.Dados(dia, i);
      if (!e) continue;
      if (e->TipoSit != 0) {
        // Repeats are kept, so both lists have one element per entry with a situation and match by
        // position: two entries of type 1 give "1;1".
        Acrescentar(situacao, pl::IntToStr(e->CodigoSit), false);
        Acrescentar(tipo, pl::IntToStr(static_cast<int>(e->TipoSit)), false);
      }
      // Added before the classification, so hours that belong to no column still count in
      // QtdHorasDia. The columns of a row can therefore add up to less than its total.
      diaTotal.diurnas += e->HoraDiurna;
      diaTotal.noturnas += e->HoraNoturna;
      const int l = ClassificarHoras(e->TipoSit, e->TipoHorario, false);
      if (l >= 0) {
        linhas[l].diurnas += e->HoraDiurna;
        linhas[l].noturnas += e->HoraNoturna;
      }
    }
    d.FieldByName("Situacao")->SetAsString(situacao);
    d.FieldByName("TipoSituacao")->SetAsString(tipo);
    // A class without hours leaves its two cells unset.
    for (int l = 0; l < 4; ++l)
      if (linhas[l].Total() > 0) {
        d.FieldByName(kCampos[l][0])->SetAsString(horas(static_cast<double>(linhas[l].diurnas)));
        d.FieldByName(kCampos[l][1])->SetAsString(horas(static_cast<double>(linhas[l].noturnas)));
      }
    d.FieldByName("QtdHorasDia")->SetAsString(horas(static_cast<double>(diaTotal.Total())));
    d.Post();
  }
  TnSoma geral;
  for (int t = 1; t <= 99; ++t) {
    const TDadosSituacao* s = fonte.HoraSituacao(t);
    if (!s || s->GetTotalHoras() <= 0 || !SituacaoListada(t)) continue;
    LinhaSituacao(g.Situacoes, "", DescricaoSituacao(t), {s->HorasDiurnas, s->HorasNoturnas}, horas);
    if (SituacaoNoTotal(t)) {
      geral.diurnas += s->HorasDiurnas;
      geral.noturnas += s->HorasNoturnas;
    }
  }
  // Written even when no situation had hours, so the summary has at least this row.
  LinhaSituacao(g.Situacoes, "", "Total Geral", geral, horas);
  d.First();
}

// The complementary period and the two dates start disabled because npqDovodOrozaParamExit fills
// them from the chosen period. TipoTesteCalculo is compared as text, "1" for normal and "2" for
// termination, so its values have to match those tests.
const pl::ParamItemDef TnmoxDPHoraFunc::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Hint = "Código da Empresa",
     .Requerid = true},
    {.Alias = "CodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr",
     .Consult = "nmoxDCFuncionario", .Hint = "Código do Contrato do Funcionário", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "TipoTesteCalculo",
     .Caption = "Tipo de Cálculo",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Rescisão=2",
     .Hint = "Tipo de Cálculo",
     .Value = "1"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Hint = "Código do Período de Cálculo", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoPerCalcCompl", .Caption = "Período de Cálculo Complementar", .Dicionario = "CodigoPerCalculo",
     .Hint = "Código do Período de Cálculo Complementar", .Enabled = false, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "DataFinal", .Caption = "à ", .Dicionario = "DICDATA", .Enabled = false},
    {.Alias = "Complementar", .Caption = "Sequência Rescisão", .Dicionario = "Complementar", .Value = "0",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoProfTipoAula", .Dicionario = "CODIGOPROFTIPOAULA", .ConsultMultSelect = true},
};

TnmoxDPHoraFunc::TnmoxDPHoraFunc() : FGrades(std::make_unique<TnGradesHoraFunc>()) {
  nDatasource = &FGrades->Dias;
}

TnmoxDPHoraFunc::~TnmoxDPHoraFunc() = default;

void TnmoxDPHoraFunc::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Horas Funcionário");
  a.MenuIndex = 50;
}

std::span<const pl::ParamItemDef> TnmoxDPHoraFunc::FormParams() const { return Form; }

// CalculoConsulta is created here and released in DataModuleDestroy. DoProcess and both display
// methods dereference it without a test, so they may run only between the two.
void TnmoxDPHoraFunc::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  CalculoConsulta = std::make_unique<TCalculoConsulta>();
}

void TnmoxDPHoraFunc::DataModuleDestroy() {
  CalculoConsulta.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
  cPeriodoCalculo.reset();
}

void TnmoxDPHoraFunc::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // The global company is only a default; a company already set on the screen is kept.
  if (Param("CodigoEmpresa").empty()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("CodigoEmpresa").SetValue(empresa);
  }
  form.CriarGrade(&FGrades->Dias).ReadOnly = true;
  form.CriarGrade(&FGrades->Situacoes).ReadOnly = true;
  // Called by hand so that the enabled fields agree with the initial calculation type before the
  // user changes anything.
  npqDovodOrozaParamChange(npqDovodOroza->Param("TipoTesteCalculo"));
}

// "1" enables the calculation period and disables the termination sequence; other values do the
// reverse. The complementary period is disabled either way and is enabled again only by
// npqDovodOrozaParamExit.
void TnmoxDPHoraFunc::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (!pl::SameText(item.Alias, "TipoTesteCalculo")) return;
  const bool normal = pl::Trim(Param("TipoTesteCalculo")) == "1";
  EdEnabledField("CodigoPerCalculo", normal);
  EdEnabledField("Complementar", !normal);
  EdEnabledField("CodigoPerCalcCompl", false);
}

void TnmoxDPHoraFunc::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  // Positions the shared cursor on one period and tells whether it exists. Each call replaces the
  // row of the previous one.
  auto abrir = [&](int periodo) {
    const pl::Variant v = pl::VarArrayOf({empresa, periodo});
    if (!cPeriodoCalculo)
      cPeriodoCalculo = pl::ExecutarSQL("PeriodoCalculo02", v);
    else
      pl::RefreshSQL(*cPeriodoCalculo, v);
    cPeriodoCalculo->First();
    return !cPeriodoCalculo->Eof();
  };
  auto tipo = [&] { return cPeriodoCalculo->FieldByName("CODIGOTIPOCALC")->AsInteger(); };
  if (pl::SameText(item.Alias, "CodigoPerCalculo")) {
    const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
    if (!abrir(periodo)) return;
    // p is the shared cursor itself, not a copy. All fields of the main period have to be read
    // before abrir(compl_) below loads the complementary period into it.
    pl::TnClientDataSet& p = *cPeriodoCalculo;
    FDataFinal = p.FieldByName("DATAFINALFOLHA")->IsNull() ? 0 : p.FieldByName("DATAFINALFOLHA")->AsDateTime();
    if (!p.FieldByName("DATAINICIALFOLHA")->IsNull())
      Item("DataInicial").SetAsDate(p.FieldByName("DATAINICIALFOLHA")->AsDateTime());
    if (FDataFinal > 0) Item("DataFinal").SetAsDate(FDataFinal);
    FCodigoTipoCalc = tipo();
    const int compl_ = p.FieldByName("CODIGOPERCALCCOMPL")->IsNull() ? 0 : p.FieldByName("CODIGOPERCALCCOMPL")->AsInteger();
    // A null or zero code clears the field, so the complement of a previously chosen period does
    // not remain.
    Item("CodigoPerCalcCompl").SetValue(compl_ > 0 ? pl::IntToStr(compl_) : "");
    if (compl_ > 0) {
      // Enabled first, then decided again once the period is found: it stays enabled only if its
      // calculation type is not zero.
      EdEnabledField("CodigoPerCalcCompl", true);
      if (abrir(compl_)) {
        FCodigoTipoCalcCompl = tipo();
        EdEnabledField("CodigoPerCalcCompl", FCodigoTipoCalcCompl != 0);
      }
    }
  } else if (pl::SameText(item.Alias, "CodigoPerCalcCompl")) {
    const int compl_ = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalcCompl")), 0);
    EdEnabledField("CodigoPerCalcCompl", compl_ > 0);
    if (compl_ > 0 && abrir(compl_)) FCodigoTipoCalcCompl = tipo();
  }
}

// The order counts: the first call writes CodigoPerCalcCompl, which the second one reads.
void TnmoxDPHoraFunc::AtualizarLookup() {
  npqDovodOrozaParamExit(npqDovodOroza->Param("CodigoPerCalculo"));
  npqDovodOrozaParamExit(npqDovodOroza->Param("CodigoPerCalcCompl"));
}

// Loads the period if its field was never left, so that the dates are filled in before the base
// class validates.
void TnmoxDPHoraFunc::ValidarDado() {
  if (pl::Trim(Param("DataFinal")).empty() || FCodigoTipoCalc == 0)
    npqDovodOrozaParamExit(npqDovodOroza->Param("CodigoPerCalculo"));
  pl::TnDMDovodOroza::ValidarDado();
}

void TnmoxDPHoraFunc::Executar() {
  pl::TnDMDovodOroza::Executar();
  AtualizarLookup();
  DoProcess();
}

// Zero and negative values become empty text, which keeps cells without hours blank. The setting
// gHoraCent is read on each call, so a change shows in the next run.
std::string TnmoxDPHoraFunc::FormatarHoras(double minutos) const {
  if (minutos <= 0) return "";
  return pl::GetValueFormatted(minutos, 1, 1, pl::PegarValorExternalVar("gHoraCent"), true, nullptr, false, true);
}

// Dates and codes are set for a normal calculation first; a termination then overwrites the dates,
// Compet and the period before the calculation runs.
void TnmoxDPHoraFunc::DoProcess() {
  TCalculoConsulta& c = *CalculoConsulta;
  c.CodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  c.CodigoFuncContr = pl::StrToIntDef(pl::Trim(Param("CodigoFuncContr")), 0);
  c.CodigoPerCalc = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  c.DataInicial = Item("DataInicial").IsNull() ? 0 : Item("DataInicial").GetAsDate();
  c.DataFinal = Item("DataFinal").IsNull() ? 0 : Item("DataFinal").GetAsDate();
  c.CodigosTipoAula = pl::Trim(Param("CodigoProfTipoAula"));
  // The first day of the final date's month, or 0 without a final date: 31/03 gives 01/03.
  c.Compet = c.DataFinal > 0 ? pl::StartOfTheMonth(c.DataFinal) : 0;
  // Text that is not a number gives 1, while the form's initial "0" is passed on as 0.
  c.Complementar = pl::StrToIntDef(pl::Trim(Param("Complementar")), 1);
  if (pl::Trim(Param("TipoTesteCalculo")) == "2") {
    auto f = pl::ExecutarSQL("SELECT DATADEM, DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                             pl::VarArrayOf({c.CodigoEmpresa, c.CodigoFuncContr}));
    f->First();
    // A missing contract and a null date both become 0.
    const pl::TDateTime dem = f->Eof() || f->Fields(0)->IsNull() ? 0 : f->Fields(0)->AsDateTime();
    const pl::TDateTime adm = f->Eof() || f->Fields(1)->IsNull() ? 0 : f->Fields(1)->AsDateTime();
    c.DataInicial = wagebase::CalcularDataInicialRescisao(c.CodigoEmpresa, c.CodigoFuncContr, dem, adm);
    // The period's dates are not used for a termination. A computed start of 10/03 gives a final
    // date of 10/04 and so a Compet of 01/04.
    c.DataFinal = pl::IncDay(c.DataInicial, 31);
    c.Compet = pl::StartOfTheMonth(c.DataFinal);
    c.SetCodigoTipoCalc(60);
    c.CodigoPerCalc = 0;
  } else {
    c.SetCodigoTipoCalc(1);
  }
  c.Executar();
  // The flag belongs to the container, so it is read after the calculation has run.
  if (c.Container().FUtilCalcProfNovo)
    ExibirHorasProfessor();
  else
    ExibirHorasSituacao();
}

// Adapts the precalculation object to the callbacks PreencherHorasSituacao expects. The lambdas
// hold pc by reference, which is sound because fonte does not outlive this call while the
// container does.
void TnmoxDPHoraFunc::ExibirHorasSituacao() {
  TCalculoContainer& ct = CalculoConsulta->Container();
  TmoxOPreCalculo& pc = *ct.FPreCalculo;
  TnFontePreCalculo fonte;
  fonte.HighPeriodo = [&pc](int dia) { return pc.GetHighPeriodo(dia); };
  fonte.Dados = [&pc](int dia, int i) -> const TDadosPreCalc* { return pc.GetDados(dia, i); };
  fonte.HoraSituacao = [&pc](int t) -> const TDadosSituacao* { return pc.GetHoraSituacao(static_cast<TnTipoSit>(t)); };
  pl::TnClientDataSet* func = ct.FcurFuncionario.get();
  // No employee row or a null field counts as 0, so entries without a date are then skipped.
  fonte.FormaCalculo = func && !func->IsEmpty() && !func->FieldByName("FormaCalculo")->IsNull()
                           ? func->FieldByName("FormaCalculo")->AsInteger()
                           : 0;
  PreencherHorasSituacao(fonte, [this](double m) { return FormatarHoras(m); }, *FGrades);
}

// Lays out each date as a summary row followed by one row per class type: 31 days and two types
// give 93 rows. The second grid has a heading, the situations and a total per class type, then the
// grand total.
void TnmoxDPHoraFunc::ExibirHorasProfessor() {
  TCalculoContainer& ct = CalculoConsulta->Container();
  TmoxOPreCalculo& pc = *ct.FPreCalculo;
  TnGradesHoraFunc& g = *FGrades;
  g.Limpar();
  pl::TnClientDataSet* prof = ct.FcurFuncContratoProf.get();
  struct TipoAula {
    int codigo;
    std::string descr;
  };
  std::vector<TipoAula> tipos;
  if (prof) {
    for (prof->First(); !prof->Eof(); prof->Next()) {
      // The call receives no class type code; the loop supplies the position of the cursor, with
      // one call per row. The types are also copied to a list because the grids below go through
      // them once per date.
      pc.GerarDadosTipoAula();
      tipos.push_back({prof->FieldByName("CodigoProfTipoAula")->AsInteger(),
                       prof->FieldByName("DescrProfTipoAula")->AsString()});
    }
  }
  auto horas = [this](double m) { return FormatarHoras(m); };
  pl::TnClientDataSet& d = g.Dias;
  // Both ends are included. The map is searched by exact date, so DateOf removes any time of day
  // that would make the lookup miss.
  for (pl::TDateTime data = pl::DateOf(CalculoConsulta->DataInicial); data <= pl::DateOf(CalculoConsulta->DataFinal);
       data = pl::IncDay(data, 1)) {
    auto dia = pc.FDiaPeriodoCalculoProf.find(data);
    // A date or class type without an entry shows empty cells.
    auto entrada = [&](int tipo) -> const TDadosPreCalcProf* {
      if (dia == pc.FDiaPeriodoCalculoProf.end()) return nullptr;
      auto e = dia->second.find(tipo);
      return e == dia->second.end() ? nullptr : e->second.get();
    };
    d.Append();
    // The day's heading data comes from the first class type. If that type has no entry, only the
    // date is shown.
    const TDadosPreCalcProf* cab = tipos.empty() ? nullptr : entrada(tipos.front().codigo);
    if (cab)
      CabecalhoDia(d, *cab);
    else
      d.FieldByName("Data")->SetAsString(pl::FormatDateTime("dd/mm/yyyy", data));
    std::string situacao, tipoSit;
    TnSoma total;
    for (const TipoAula& t : tipos)
      if (const TDadosPreCalcProf* e = entrada(t.codigo)) {
        if (e->TipoSit != 0) {
          // Each list drops its own repeats here, so they need not match by position: codes 5 and
          // 7, both of type 2, give "5;7" and "2".
          Acrescentar(situacao, pl::IntToStr(e->CodigoSit), true);
          Acrescentar(tipoSit, pl::IntToStr(static_cast<int>(e->TipoSit)), true);
        }
        total.diurnas += e->HoraDiurna;
        total.noturnas += e->HoraNoturna;
      }
    d.FieldByName("Situacao")->SetAsString(situacao);
    d.FieldByName("TipoSituacao")->SetAsString(tipoSit);
    d.FieldByName("QtdHorasDia")->SetAsString(horas(static_cast<double>(total.Total())));
    d.Post();
    for (const TipoAula& t : tipos) {
      const TDadosPreCalcProf* e = entrada(t.codigo);
      d.Append();
      // The entry's own description comes first; the one from the contract's list stands in on
      // dates without an entry.
      d.FieldByName("TipoAula")->SetAsString("Tipo Aula: " + (e ? e->DescrProfTipoAula : t.descr));
      d.FieldByName("Data")->SetAsString(pl::FormatDateTime("dd/mm/yyyy", data));
      if (e) {
        // Classified with the professor rule, unlike the other display. A class type has a single
        // entry per date, so its hours go straight to the cells without summing.
        const int l = ClassificarHoras(e->TipoSit, e->TipoHorario, true);
        if (l >= 0 && e->GetTotalHoras() > 0) {
          d.FieldByName(kCampos[l][0])->SetAsString(horas(e->HoraDiurna));
          d.FieldByName(kCampos[l][1])->SetAsString(horas(e->HoraNoturna));
        }
      }
      d.Post();
    }
  }
  TnSoma geral;
  for (const TipoAula& t : tipos) {
    // Heading row of the class type; the formatter returning empty text keeps its hour cells
    // blank.
    LinhaSituacao(g.Situacoes, t.descr, "", {}, [](double) { return std::string(); });
    TnSoma tipoTotal;
    for (int s = 1; s <= 99; ++s) {
      const TDadosSituacaoTipoAula* h = pc.GetHoraSituacaoTipoAula(static_cast<TnTipoSit>(s), t.codigo);
      if (!h || h->GetTotalHoras() <= 0 || !SituacaoListada(s)) continue;
      LinhaSituacao(g.Situacoes, "", DescricaoSituacao(s), {h->HorasDiurnas, h->HorasNoturnas}, horas);
      if (SituacaoNoTotal(s)) {
        tipoTotal.diurnas += h->HorasDiurnas;
        tipoTotal.noturnas += h->HorasNoturnas;
      }
    }
    // Written for each class type even without hours. Its sums, already without the types
    // SituacaoNoTotal leaves out, feed the grand total.
    LinhaSituacao(g.Situacoes, "Total", "", tipoTotal, horas);
    geral.diurnas += tipoTotal.diurnas;
    geral.noturnas += tipoTotal.noturnas;
  }
  LinhaSituacao(g.Situacoes, "Total Geral", "", geral, horas);
  // Destroys the entries that entrada pointed to, so it has to stay after the last use of them.
  // The day grid cannot be filled from this map again until a new calculation has run.
  pc.FDiaPeriodoCalculoProf.clear();
  d.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPHoraFunc);
