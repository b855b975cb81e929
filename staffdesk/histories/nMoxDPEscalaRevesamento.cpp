/*
 * Fills a calendar grid in memory, one row per contract and one column per day, from the repeating
 * schedule of each employee. Executar stores the period and the options, loads the employees and,
 * when the schedule is to decide, loads the schedule days and marks the grid. Both loads go
 * through Copiar, which keeps only contracts that issue a time card. For each employee the
 * schedule rows form a cycle, and PosicaoCiclo tells where in it the period starts. The datasets
 * get their fields at module creation and are opened in AntesConfigurar, which has to come before
 * Executar empties them.
 */
#include "staffdesk/histories/nMoxDPEscalaRevesamento.h"

#include <cmath>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"

using namespace pl;

namespace staffdesk {

namespace {

// Six weeks are needed because column 1 is a Monday: a 31-day period that begins on a Sunday
// starts in column 7 and ends in column 37.
constexpr int kDias = 42;
// Kinds of a schedule day (HORARIO.TIPOHORARIO).
constexpr int thNormal = 1, thFolga = 2, thFeriado = 3, thSabado = 4, thDomingo = 5;

// The single source of the day column names, used when the fields are created, shown or hidden,
// and filled. Dia(3) is "Dia_3".
std::string Dia(int i) { return "Dia_" + std::to_string(i); }

}  // namespace

void TnMoxDPEscalaRevesamento::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos";
  a.SetCaption("Escala de Revesamento");
}

// The numbers in the lists for days off and for the X marks are compared directly in Executar and
// PreencherGrade, so they must change together with those tests.
const ParamItemDef TnMoxDPEscalaRevesamento::Form[] = {
    {.Alias = "pPeriodoInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Período Inicial", .Requerid = true},
    {.Alias = "pPeriodoFinal", .Caption = "Período Final", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Período Final", .Requerid = true},
    {.Alias = "pDiasFolga", .Caption = "Dias Folga", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Preencher Avaliando a Escala=1;Preencher Manualmente=2;Não Preencher=3", .Hint = "Dias Folga",
     .Value = "1"},
    {.Alias = "pPreencher", .Caption = "Preencher com X", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Dias de Folga=1;Dias Trabalhados=2", .Hint = "Preencher com X", .Value = "1"},
    {.Alias = "pGrupo", .Caption = "Agrupar Por", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2;Organograma=3", .Hint = "Agrupar Por", .Value = "1"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pTipoContrato", .Caption = "Tipo Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pOrdenar", .Caption = "Ordenar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Empregado=1;Nome Empregado=2", .Value = "1"},
};

std::span<const ParamItemDef> TnMoxDPEscalaRevesamento::FormParams() const { return Form; }

// Only declares the fields. The grid is made writable so that marks can be typed by hand, and it
// shows the employees, while the schedule rows serve just to compute the marks.
void TnMoxDPEscalaRevesamento::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  SetDBGridReadOnly(false);
  funcionarios_.AddField("CodigoFuncContr", ftInteger);
  funcionarios_.AddField("CodigoEmpresa", ftInteger);
  funcionarios_.AddField("NomeEmpresa", ftString, 100);
  funcionarios_.AddField("CodigoEstab", ftInteger);
  funcionarios_.AddField("NomeEstab", ftString, 100);
  funcionarios_.AddField("NomeFunc", ftString, 100);
  funcionarios_.AddField("CodigoEscala", ftInteger);
  funcionarios_.AddField("ClassifOrgan", ftString, 30);
  funcionarios_.AddField("DescrOrgan", ftString, 60);
  funcionarios_.AddField("CodigoCargo", ftInteger);
  funcionarios_.AddField("DescrCargo", ftString, 100);
  // One character is enough, as a day holds either an X or nothing.
  for (int i = 1; i <= kDias; ++i) funcionarios_.AddField(Dia(i), ftString, 1);
  detalhes_.AddField("CodigoEmpresa", ftInteger);
  detalhes_.AddField("CodigoEstab", ftInteger);
  detalhes_.AddField("CodigoFuncContr", ftInteger);
  detalhes_.AddField("NomeFunc", ftString, 100);
  detalhes_.AddField("CodigoEscala", ftInteger);
  detalhes_.AddField("CodigoHorario", ftInteger);
  detalhes_.AddField("Data", ftDateTime);
  detalhes_.AddField("TipoHorario", ftInteger);
  nDatasource = &funcionarios_;
}

void TnMoxDPEscalaRevesamento::ValidarDado() {
  TnDMDovodOrozaTab::ValidarDado();
  const TDateTime ini = Item("pPeriodoInicial").GetAsDate(), fim = Item("pPeriodoFinal").GetAsDate();
  // The time of day is dropped from both dates first, so hours cannot push a period over the
  // limit.
  if (std::floor(fim) - std::floor(ini) > 31) throw Exception("O período não pode ser maior que 31 dias.");
}

// Closing before creating gives empty datasets each time the screen is configured, with the fields
// declared at module creation.
void TnMoxDPEscalaRevesamento::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  funcionarios_.Close();
  detalhes_.Close();
  funcionarios_.CreateDataSet();
  detalhes_.CreateDataSet();
}

void TnMoxDPEscalaRevesamento::DepoisConfigurar(TnFrmVisual& form) {
  SetDBGridOrdenar(true);
  SetDBGridConfirmaExclusao(false);
  SetPesquisa(false);
  SetMsgTreeExibir(true);
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  CriarTab("Definir Revesamento");
  CriarTab("Visualização");
  TnGradeTela& g = form.CriarGrade(&funcionarios_);
  g.Caption = "Definir Revesamento";
  // Company and contract together identify a row, since the contract number is filtered and
  // matched together with its company throughout.
  g.SetChave("CodigoEmpresa;CodigoFuncContr");
  // Only the contract, the name and five weeks are shown.
  std::string ocultas = "CodigoEmpresa;NomeEmpresa;CodigoEstab;NomeEstab;CodigoEscala;ClassifOrgan;DescrOrgan;"
                        "CodigoCargo;DescrCargo";
  // Appends the columns of the sixth week, 36 to 42, to the hidden list. They still exist in the
  // dataset and can receive marks.
  for (int i = 36; i <= kDias; ++i) ocultas += ";" + Dia(i);
  std::string visiveis = "CodigoFuncContr;NomeFunc";
  for (int i = 1; i <= 35; ++i) visiveis += ";" + Dia(i);
  colunas_.SetVisivel(visiveis, true);
  colunas_.SetVisivel(ocultas, false);
}

// The dates and options have to be stored before the loads: the queries take the final date from
// fim_, and the marking reads inicio_, fim_ and preencher_.
void TnMoxDPEscalaRevesamento::Executar() {
  TnDMDovodOrozaTab::Executar();
  funcionarios_.EmptyDataSet();
  detalhes_.EmptyDataSet();
  inicio_ = std::floor(Item("pPeriodoInicial").GetAsDate());
  fim_ = std::floor(Item("pPeriodoFinal").GetAsDate());
  // An empty or unreadable option falls back to 1, the same default the form offers.
  preencher_ = StrToIntDef(Trim(Param("pPreencher")), 1);
  diasFolga_ = StrToIntDef(Trim(Param("pDiasFolga")), 1);
  CarregarFuncionarios();
  // Only when the schedule decides; otherwise the clerk types the marks, or none.
  if (diasFolga_ == 1) {
    CarregarDetalhes();
    PreencherGrade();
  }
}

std::string TnMoxDPEscalaRevesamento::Filtros(bool comSindicato) const {
  std::string f;
  // Adds a condition only for a parameter that was filled in, each on a new line so that it cannot
  // run into the text before it. The organogram is compared as text, the rest as numbers.
  const auto juntar = [&](const char* coluna, const char* alias, int tipo = tiNumeric) {
    const std::string v(Trim(Param(alias)));
    if (!v.empty()) f += "\n" + FilterInterval(coluna, v, tipo);
  };
  juntar("FC.CodigoEmpresa", "pCodigoEmpresa");
  juntar("FC.CodigoFuncContr", "pCodigoFuncContr");
  juntar("FL.CodigoEstab", "pCodigoEstab");
  juntar("FL.ClassifOrgan", "pClassifOrgan", tiString);
  if (comSindicato) juntar("FS.CodigoSind", "pCodigoSind");
  return f;
}

void TnMoxDPEscalaRevesamento::CarregarFuncionarios() {
  // Conditions are appended at the end of the named query, so its text must finish where a further
  // AND is still valid.
  std::string sql = PegarSQL("EscalaRevesamento");
  const std::string grupo(Trim(Param("pCodigoGrupoProc")));
  // The companies of the processing group.
  if (!grupo.empty())
    sql += "\n AND FC.CodigoEmpresa IN (SELECT GE.CodigoEmpresaProc FROM GrupoEmpresa GE WHERE GE.CODIGOGRUPOPROC = " +
           ValorParaSQL(Variant(grupo), kTipoCampoInteiro) + ")";
  sql += Filtros(true);
  const Variant fim = Variant::FromDate(fim_);
  // The query takes the final date twice, so the same value is passed for both parameters.
  auto ds = ExecutarSQL(sql, VarArrayOf({fim, fim}));
  Copiar(*ds, funcionarios_);
  funcionarios_.SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoFuncContr");
}

// Filters by fewer parameters than the employee query, leaving out the processing group and the
// union. Extra schedule rows do no harm, because PreencherGrade looks up only the contracts
// present in the employee grid.
void TnMoxDPEscalaRevesamento::CarregarDetalhes() {
  std::string f;
  for (const auto& [coluna, alias, tipo] : {std::tuple{"FC.CodigoEmpresa", "pCodigoEmpresa", tiNumeric},
                                            std::tuple{"FL.CodigoEstab", "pCodigoEstab", tiNumeric},
                                            std::tuple{"FL.ClassifOrgan", "pClassifOrgan", tiString},
                                            std::tuple{"FC.CodigoFuncContr", "pCodigoFuncContr", tiNumeric}}) {
    const std::string v(Trim(Param(alias)));
    if (!v.empty()) f += "\n" + FilterInterval(coluna, v, tipo);
  }
  auto ds = ExecutarSQL(PegarSQL("EscalaDetalhe05") + f, Variant::FromDate(fim_));
  Copiar(*ds, detalhes_);
  // PreencherGrade depends on this index: company and contract lead so that a range can select one
  // employee, and the date follows so that the cycle is read in day order.
  detalhes_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");
}

void TnMoxDPEscalaRevesamento::Copiar(const TnClientDataSet& origem, TnClientDataSet& destino) {
  destino.DisableControls();
  destino.EmptyDataSet();
  // Both queries must return EMITECARTAO, as it decides row by row whether a contract is kept. A
  // null counts as not issuing a card.
  const TField* emite = origem.FieldByName("EMITECARTAO");
  // Moving through the rows changes the cursor, which a const reference does not allow. The source
  // is left at its end.
  auto& fonte = const_cast<TnClientDataSet&>(origem);
  for (fonte.First(); !fonte.Eof(); fonte.Next()) {
    if (!emite->IsNull() && emite->AsInteger() == 1) {
      destino.Append();
      for (int i = 0; i < destino.FieldCount(); ++i) {
        TField* f = destino.Fields(i);
        // Columns are matched by name, so a destination field that the query lacks, or returns as
        // null, stays empty.
        if (const TField* q = origem.FindField(f->FieldName()); q && !q->IsNull()) f->SetAsVariant(q->AsVariant());
      }
      destino.Post();
    } else {
      // The notice returns a node, and the line naming the company and contract is hung beneath
      // it.
      const TnNoMsg titulo = MsgTree(ntMsgAviso,
                                     "Funcionário sem configuração de ponto. Revise o parâmetro Emite Cartão no cadastro "
                                     "do contrato do empregado!");
      MsgTree(ntMsgIncosistencia,
              "Empresa " + origem.FieldByName("CODIGOEMPRESA")->AsString() + " Contrato " +
                  origem.FieldByName("CODIGOFUNCCONTR")->AsString(),
              titulo);
    }
  }
  destino.EnableControls();
}

// With a cycle of 7 starting on 1 January, 10 January is day 10: 10 / 7 leaves 3 / 7, so position
// 3. 7 January leaves 0 and becomes 7. 30 December gives -1 and becomes 6, which is right because
// 31 December is the 7 before the 1.
int TnMoxDPEscalaRevesamento::PosicaoCiclo(TDateTime dia, TDateTime d0, int n) {
  if (n <= 0) return 0;
  const double q = Dividir(std::floor(dia) - std::floor(d0) + 1, n);
  const double frac = q - std::trunc(q);  // keeps the sign of q
  // The fraction times n can come out as 2.9999999, so it is rounded to the nearest integer;
  // cutting it would give the day before.
  int p = static_cast<int>(std::lround(frac * n));
  if (p <= 0) p += n;
  return p;
}

void TnMoxDPEscalaRevesamento::PreencherGrade() {
  funcionarios_.DisableControls();
  detalhes_.DisableControls();
  // This weekday number is also the first column used: a period starting on a Wednesday begins in
  // column 3, and columns 1 and 2 stay blank.
  const int inicioColuna = DayOfTheWeek(inicio_);  // Monday 1 ... Sunday 7
  for (funcionarios_.First(); !funcionarios_.Eof(); funcionarios_.Next()) {
    const Variant c = funcionarios_.FieldByName("CodigoEmpresa")->AsVariant();
    const Variant k = funcionarios_.FieldByName("CodigoFuncContr")->AsVariant();
    // The same key at both ends narrows the schedule to this employee's rows.
    detalhes_.SetRange({c, k}, {c, k});
    std::vector<int> ciclo;
    TDateTime d0 = 0;
    for (detalhes_.First(); !detalhes_.Eof(); detalhes_.Next()) {
      if (ciclo.empty()) d0 = detalhes_.FieldByName("Data")->AsDateTime();
      const TField* t = detalhes_.FieldByName("TipoHorario");
      // A day without a kind becomes 0, which gets no mark but still holds its place, so the later
      // days of the cycle do not shift.
      ciclo.push_back(t->IsNull() ? 0 : t->AsInteger());
    }
    detalhes_.CancelRange();
    // Leaves the row blank when the employee has no schedule. It also protects the next lines,
    // since PosicaoCiclo returns 0 for an empty cycle and taking 1 from that would give an invalid
    // index.
    if (ciclo.empty()) continue;
    const int n = static_cast<int>(ciclo.size());
    std::size_t atual = static_cast<std::size_t>(PosicaoCiclo(inicio_, d0, n) - 1);
    TDateTime dia = inicio_;
    bool editado = false;
    for (int i = inicioColuna; i <= kDias && dia <= fim_; ++i, dia = IncDay(dia)) {
      const int tipo = ciclo[atual];
      // With option 1 the days off, Saturdays and Sundays of the schedule get the X; with option 2
      // the normal days and holidays do. What counts is the kind stored in the schedule, not the
      // calendar weekday.
      const bool marca = preencher_ == 1 ? (tipo == thFolga || tipo == thSabado || tipo == thDomingo)
                                         : preencher_ == 2 && (tipo == thNormal || tipo == thFeriado);
      if (marca) {
        // The row enters edit mode at its first mark and is posted once after the loop, so a row
        // without marks is not touched.
        if (!editado) funcionarios_.Edit();
        editado = true;
        funcionarios_.FieldByName(Dia(i))->SetAsString("X");
      }
      if (++atual >= ciclo.size()) atual = 0;  // the cycle repeats
    }
    if (editado) funcionarios_.Post();
  }
  detalhes_.EnableControls();
  funcionarios_.EnableControls();
  funcionarios_.First();
}

PL_REGISTER_CLASS(TnMoxDPEscalaRevesamento);

}  // namespace staffdesk
