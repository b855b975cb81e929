// "Vale Transporte e Vale Refeição": the transport passes or the meals the
// payroll recorded for the active company's employees in a date range,
// summarised per employee and competence or line by line, grouped by
// competence or employee, with the focused row's totals in a footer. It only
// reads.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The voucher type of the previous run, in any instance.
std::uint8_t ATipoValeAnterior = 0;

// Footer figures for one contract and competence. A fresh instance is all zeros, which is what the
// footer shows when no row is focused.
struct TnTotalizador {
  int TotalVales = 0;
  int DiasFalta = 0;
  double TotalBruto = 0, SaldoDesconto = 0, TotalLiquido = 0;
};

// "mm-yyyy" of a date column.
std::string Competencia(const std::string& coluna) {
  // The month is padded to two digits, so a day in March 2024 gives '03-2024'. SQL calls this for
  // the selected column and again for the GROUP BY term, which keeps the two expressions
  // identical.
  return "(LPAD(CAST({MONTH(" + coluna + ")} AS VARCHAR(2)), 2, '0') || '-' || CAST({YEAR(" + coluna +
         ")} AS VARCHAR(4)))";
}

// Contract code and name in one text, such as '37 NAME'. The grouped queries repeat it in GROUP
// BY, so SELECT and GROUP BY must go on sharing this constant.
const char* const kFuncionario = "(CAST(V.CODIGOFUNCCONTR AS VARCHAR(10)) || ' ' || FP.NOMEFUNC)";

}  // namespace

// DepoisConfigurar prepares the form and hands the two helper sets to the panel. Executar then
// runs the cycle: Consultar reads the parameters, runs the statement from SQL and labels the
// columns, SomasEAgrupamento describes those columns in FColunas, and nClientDataSetAfterScroll
// fills the one-row footer FRodape. The steps depend on that order, because the column description
// reads the labels and visibility set by Rotular, and the footer reads the second cursor made by
// Consultar.
class TnMoxDPConsultaValeTransporteReficao : public pl::TnDMDovodOrozacxTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "06 Consultas";
    a.SetCaption("Vale Transporte e Vale Refeição");
    a.MenuIndex = 80;
  }
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPConsultaValeTransporteReficao() {
    using namespace pl;
    // The footer: the focused row's totals, captions and contents in order.
    for (const char* c : {"Dias descontados", "Quantidade Vales"}) FRodape.AddField(c, ftInteger);
    // The amounts are text because nClientDataSetAfterScroll writes them already formatted. The
    // captions double as field names there, so renaming one here means renaming it there too.
    for (const char* c : {"Valor Liquido", "Saldo descontado do Cartão", "Valor Total"}) FRodape.AddField(c, ftString, 30);
    FRodape.CreateDataSet();
    // The grid's columns as configured: label, shown, footer sum, group
    // footer sum and grouping level.
    FColunas.AddField("Campo", ftString, 40);
    FColunas.AddField("Rotulo", ftString, 60);
    // ColunasNovas: the columns were built anew by this run (another voucher
    // type than the previous run's), the same on every row.
    for (const char* c : {"Visivel", "Soma", "SomaGrupo", "Grupo", "ColunasNovas"}) FColunas.AddField(c, ftInteger);
    FColunas.CreateDataSet();
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    EdVisibleField("pCodigoEmpresa", false);
    pl::TnDMDovodOrozacxTab::DepoisConfigurar(form);
    // The active company.
    if (Param("pCodigoEmpresa").empty()) Item("pCodigoEmpresa").SetValue(pl::PegarValorExternalVar("gCodigoEmpresa"));
    GetGerenteGrid().SetGridReadOnly(true);
    GetGerenteGrid().ExibirNavigator(false);
    FCacheTotalizador.clear();
    FDataSetTotalizador.reset();
    // The panel receives the addresses of both members, so these sets are emptied and refilled on
    // later runs rather than replaced by new objects.
    npqDovodOroza->AddDataSet("Rodape", &FRodape);
    npqDovodOroza->AddDataSet("Colunas", &FColunas);
  }

  void Executar() override {
    pl::TnDMDovodOrozacxTab::Executar();
    // The cache key holds contract and competence but neither voucher type nor date range, so
    // totals kept from an earlier run would be taken for this run's.
    FCacheTotalizador.clear();
    {
      pl::TnFraProgresso& progresso = GetProgresso();
      // The destructor hides the progress text on leaving the block, also when Consultar throws.
      struct TFim {
        pl::TnFraProgresso& p;
        ~TFim() { p.Esconder(); }
      } fim{progresso};
      progresso.MostrarTexto(nullptr, "Carregando funcionários...");
      Consultar();
    }
    // Headless there is one grid configuration: the flag says whether the
    // columns are built anew (another voucher type than the last run's).
    FColunasNovas = FTipoVale != ATipoValeAnterior;
    SomasEAgrupamento();
    // Stored only after the comparison above has used the old value. It starts at 0 while the form
    // offers 1 and 2, so the first run counts as a change of type.
    ATipoValeAnterior = FTipoVale;
    nClientDataSet->First();
    // Called directly so that the footer matches the first row as soon as the run ends. An empty
    // result gives a footer of zeros.
    nClientDataSetAfterScroll();
  }

  // The footer of the focused row.
  void nClientDataSetAfterScroll() {
    // Sums quantity and value over all rows of the focused contract and competence, not just the
    // focused row, and keeps the sum for the next visit. Two lines of 20 passes at 4.50 and 10 at
    // 5.00 give 30 passes and 140.00; with a card balance of 30.00 the net value is 110.00.
    pl::TnClientDataSet& ds = *nClientDataSet;
    TnTotalizador t;
    if (!ds.IsEmpty() && !ds.Eof()) {
      const std::string contrato = ds.FieldByName("CODIGOFUNCCONTR")->AsString();
      const std::string compet = ds.FieldByName("DATACOMPET")->AsString();
      // The competence at the end has a fixed length, so contracts 1 and 11 cannot produce the
      // same key.
      const std::string chave = contrato + compet;
      auto it = FCacheTotalizador.find(chave);
      if (it != FCacheTotalizador.end()) {
        t = it->second;
      } else {
        pl::TnClientDataSet& tot = *FDataSetTotalizador;
        const pl::Variant c = ds.FieldByName("CODIGOFUNCCONTR")->Value();
        // The values follow the order of the index set in Consultar, contract and then competence.
        // The search moves the second cursor, so the grid keeps its focused row, and the loop
        // stops at the first row with another key.
        if (tot.FindKey({c, pl::Variant(compet)})) {
          for (; !tot.Eof() && tot.FieldByName("CODIGOFUNCCONTR")->AsString() == contrato &&
                 tot.FieldByName("DATACOMPET")->AsString() == compet;
               tot.Next()) {
            t.TotalBruto += tot.FieldByName("VALORTOTAL")->AsFloat();
            t.TotalVales += tot.FieldByName("QTDE")->AsInteger();
          }
        }
        // Balance and absence days belong to the header record and are repeated on each of its
        // detail rows by the join, so they are taken once from the focused row. Summing them in
        // the loop would multiply them by the number of lines.
        t.SaldoDesconto = ds.FieldByName("SALDOCARTAO")->AsFloat();
        t.DiasFalta = ds.FieldByName("DIASFALTA")->AsInteger();
        t.TotalLiquido = t.TotalBruto - t.SaldoDesconto;
        FCacheTotalizador[chave] = t;
      }
    }
    // Emptying first keeps the footer at exactly one row however often the focus moves.
    FRodape.EmptyDataSet();
    FRodape.Append();
    FRodape.FieldByName("Saldo descontado do Cartão")->SetAsString(pl::FormatFloat("#,##0.00", t.SaldoDesconto));
    FRodape.FieldByName("Valor Total")->SetAsString(pl::FormatFloat("#,##0.00", t.TotalBruto));
    FRodape.FieldByName("Valor Liquido")->SetAsString(pl::FormatFloat("#,##0.00", t.TotalLiquido));
    FRodape.FieldByName("Quantidade Vales")->SetAsInteger(t.TotalVales);
    FRodape.FieldByName("Dias descontados")->SetAsInteger(t.DiasFalta);
    FRodape.Post();
  }

  // Set by Executar before SomasEAgrupamento copies it to each row of FColunas.
  bool FColunasNovas = false;

 private:
  static const pl::ParamItemDef Form[];

  // Blank or non-numeric text gives the fallback, so an unset list type or break is read as 1 by
  // Consultar.
  static int Inteiro(const std::string& s, int padrao) { return pl::StrToIntDef(pl::Trim(s), padrao); }
  // A blank or unreadable date comes back as 0 instead of raising an error.
  pl::TDateTime Data(const char* alias) {
    pl::TDateTime d = 0;
    return pl::TryStrToDateTime(pl::Trim(Param(alias)), d) ? d : 0;
  }

  // Builds one of four statements from voucher type (1 transport, otherwise meals) and list type
  // (2 line by line, otherwise summed). All four return FUNCIONARIO, CODIGOFUNCCONTR and
  // DATACOMPET first and also QTDE, VALORTOTAL, SALDOCARTAO and DIASFALTA, the names the rest of
  // the class relies on. The detail table has the alias V in each of them, which lets the joins
  // and filter below be shared.
  std::string SQL() const {
    const bool transporte = FTipoVale == 1;
    const bool analitico = FTipo == 2;
    std::string s = std::string("SELECT ") + kFuncionario + " FUNCIONARIO, V.CODIGOFUNCCONTR, ";
    std::string grupo;
    if (analitico && transporte) {
      // Line by line, the competence is taken from the date of the line and each product is cast
      // to two decimals on its own. The summed variants take it from the competence column and
      // cast only the final sum.
      s += Competencia("V.DATA") +
           " DATACOMPET, V.DATA, V.CODIGOLINHAVT, L.DESCRLINHAVT NOMELINHAVT, V.QTDEPASSE QTDE, V.VALORPASSE,"
           " CAST(V.QTDEPASSE * V.VALORPASSE AS NUMERIC(14,2)) VALORTOTAL, VT.SALDOCARTAO, VT.DIASFALTA"
           " FROM QTDEVTRANSPDET V JOIN QTDEVTRANSP VT ON VT.CODIGOEMPRESA = V.CODIGOEMPRESA"
           " AND VT.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND VT.COMPET = V.COMPET AND VT.CODIGOESCVT = V.CODIGOESCVT"
           " JOIN LINHATRANSP L ON L.CODIGOLINHAVT = V.CODIGOLINHAVT";
    } else if (analitico) {
      s += Competencia("V.DATAREFEICAO") +
           " DATACOMPET, V.DATAREFEICAO, V.CODIGOOUTEMP, O.NOMEOUTEMP, V.CODIGOTIPOREFEICAO, T.DESCRTIPOREFEICAO,"
           " V.QTDEREFEICAO QTDE, V.VALORREFEICAO, CAST(V.QTDEREFEICAO * V.VALORREFEICAO AS NUMERIC(14,2)) VALORTOTAL,"
           " VT.SALDOCARTAO, VT.DIASFALTA"
           " FROM REFEICAOQTDE VT JOIN REFEICAOQTDEDET V ON V.CODIGOEMPRESA = VT.CODIGOEMPRESA"
           " AND V.CODIGOFUNCCONTR = VT.CODIGOFUNCCONTR AND V.COMPETREFEICAO = VT.COMPETREFEICAO"
           " AND V.CODIGOESCALAREFEICAO = VT.CODIGOESCALAREFEICAO"
           " JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = V.CODIGOOUTEMP"
           " JOIN REFEICAOTIPO T ON T.CODIGOTIPOREFEICAO = V.CODIGOTIPOREFEICAO";
    } else if (transporte) {
      s += Competencia("V.COMPET") +
           " DATACOMPET, CAST(SUM(V.QTDEPASSE) AS INTEGER) QTDE,"
           " CAST(SUM(V.VALORPASSE * V.QTDEPASSE) AS NUMERIC(14,2)) VALORTOTAL, VT.SALDOCARTAO, VT.DIASFALTA"
           " FROM QTDEVTRANSP VT JOIN QTDEVTRANSPDET V ON V.CODIGOEMPRESA = VT.CODIGOEMPRESA"
           " AND V.CODIGOFUNCCONTR = VT.CODIGOFUNCCONTR AND V.COMPET = VT.COMPET AND V.CODIGOESCVT = VT.CODIGOESCVT";
      // Remembered for the GROUP BY clause; it stays empty in the line-by-line variants, which do
      // not group.
      grupo = Competencia("V.COMPET");
    } else {
      s += Competencia("V.COMPETREFEICAO") +
           " DATACOMPET, CAST(SUM(V.QTDEREFEICAO) AS INTEGER) QTDE,"
           " CAST(SUM(V.VALORREFEICAO * V.QTDEREFEICAO) AS NUMERIC(14,2)) VALORTOTAL, VT.SALDOCARTAO, VT.DIASFALTA"
           " FROM REFEICAOQTDE VT JOIN REFEICAOQTDEDET V ON V.CODIGOEMPRESA = VT.CODIGOEMPRESA"
           " AND V.CODIGOFUNCCONTR = VT.CODIGOFUNCCONTR AND V.COMPETREFEICAO = VT.COMPETREFEICAO"
           " AND V.CODIGOESCALAREFEICAO = VT.CODIGOESCALAREFEICAO";
      grupo = Competencia("V.COMPETREFEICAO");
    }
    s += " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = V.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA";
    // The date range tests the day of the detail line in all variants, also where the competence
    // shown comes from another column. The three placeholders appear in the order in which
    // Consultar passes their values.
    s += " WHERE V.CODIGOEMPRESA = :pCODIGOEMPRESA " + pl::FilterInterval("V.CodigoFuncContr", pl::Trim(FFuncionarios), 1) +
         " AND " + (transporte ? "V.DATA" : "V.DATAREFEICAO") + " BETWEEN :pDATAINICIAL AND :pDATAFINAL";
    if (!analitico)
      s += std::string(" GROUP BY ") + kFuncionario + ", V.CODIGOFUNCCONTR, " + grupo + ", VT.SALDOCARTAO, VT.DIASFALTA";
    // These are positions in the SELECT list: 3 is DATACOMPET and 4 is the line's date in the
    // line-by-line variants. Inserting a column before them would silently change the sort.
    const char* coluna = analitico ? "4" : "3";
    s += FQuebra == 2 ? std::string(" ORDER BY 1, ") + coluna : std::string(" ORDER BY ") + coluna + ", 1";
    return s;
  }

  void Consultar() {
    FCodigoEmpresa = Inteiro(Param("pCodigoEmpresa"), 0);
    FFuncionarios = Param("pCodigoFunc");
    FDataInicial = Data("pCompetInicial");
    FDataFinal = Data("pCompetFinal");
    FTipoVale = static_cast<std::uint8_t>(Inteiro(Param("pTipoVale"), 1));
    FQuebra = static_cast<std::uint8_t>(Inteiro(Param("pQuebra"), 1));
    FTipo = static_cast<std::uint8_t>(Inteiro(Param("pTipo"), 1));
    // The result stays in a local until the statement and the field look-ups have succeeded, so a
    // failing query leaves the previous rows in place.
    std::unique_ptr<pl::TnClientDataSet> resultado = pl::ExecutarSQL(
        SQL(), pl::VarArrayOf({FCodigoEmpresa, pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(FDataFinal)}));
    ixFUNCIONARIO = resultado->FieldByName("FUNCIONARIO")->Index();
    ixCompetencia = resultado->FieldByName("DATACOMPET")->Index();
    ixQtde = resultado->FieldByName("QTDE")->Index();
    ixValorTotal = resultado->FieldByName("VALORTOTAL")->Index();
    // Two cursors over the result: the grid's and the footer's.
    FDataSetTotalizador = pl::CloneCDS(*resultado, true);
    // The footer's FindKey needs this index. It is set on the clone only, so the grid keeps the
    // ORDER BY sequence of the query.
    FDataSetTotalizador->SetIndexFieldNames("CODIGOFUNCCONTR;DATACOMPET");
    // The clone of the earlier result has been replaced by now, so that result can be freed here.
    // nClientDataSet still points at the freed set until the next statement, so nothing may use it
    // in between.
    FResultado = std::move(resultado);
    nClientDataSet = FResultado.get();
    nClientDataSet->SetName("nClientDataSet");
    nDatasource = nClientDataSet;
    GetGerenteGrid().SetDataSet(nClientDataSet);
    Rotular(*nClientDataSet);
  }

  // Labels whichever columns the chosen variant returned; a name that is absent from the result is
  // skipped by the helper.
  void Rotular(pl::TnClientDataSet& ds) {
    auto rotulo = [&](const char* campo, const char* texto) {
      if (pl::TField* f = ds.FindField(campo)) f->DisplayLabel = texto;
    };
    const bool transporte = FTipoVale == 1;
    if (FQuebra == 2) ds.FieldByName("DATACOMPET")->Visible = false;
    if (FTipo == 1) {
      rotulo("QTDE", transporte ? "Qtde Passes" : "Refeições");
      rotulo("VALORTOTAL", transporte ? "Valor Total Passes" : "Valor Total Refeições");
    } else if (transporte) {
      rotulo("DATA", "Data VT");
      rotulo("CODIGOLINHAVT", "Linha");
      rotulo("NOMELINHAVT", "Nome Linha");
      rotulo("QTDE", "Qtde Passes");
      rotulo("VALORPASSE", "Valor Passe");
    } else {
      rotulo("DATAREFEICAO", "Data Ref.");
      rotulo("CODIGOOUTEMP", "Out. Empresa");
      rotulo("NOMEOUTEMP", "Nome Out. Empresa");
      rotulo("CODIGOTIPOREFEICAO", "Tipo Ref.");
      rotulo("DESCRTIPOREFEICAO", "Desr. Tipo Ref.");
      rotulo("QTDE", "Qtde Ref.");
      rotulo("VALORREFEICAO", "Valor Ref.");
    }
    if (FTipo == 2) rotulo("VALORTOTAL", "Total");
    rotulo("FUNCIONARIO", "Funcionário");
    rotulo("DATACOMPET", "Competência");
    // Hidden rather than left out of the query, because the footer reads these three from the
    // focused row.
    for (const char* c : {"SALDOCARTAO", "DIASFALTA", "CODIGOFUNCCONTR"}) ds.FieldByName(c)->Visible = false;
  }

  // Writes one row to FColunas per result field, in field order. With a break by competence,
  // DATACOMPET gets level 1 and FUNCIONARIO level 2; with a break by employee only FUNCIONARIO
  // gets a level, and 0 means not grouped.
  void SomasEAgrupamento() {
    pl::TnGerentecxGrid& g = GetGerenteGrid();
    g.CriarColunasSomatoriasNoRodapeParaFieldsNumericos("QTDE;VALORTOTAL");
    // A summed list broken by employee is shown flat, so it also gets no group sums.
    const bool semGrupos = FTipo == 1 && FQuebra == 2;
    std::vector<std::string> grupos;
    if (!semGrupos) grupos = FQuebra == 1 ? std::vector<std::string>{"DATACOMPET", "FUNCIONARIO"}
                                          : std::vector<std::string>{"FUNCIONARIO"};
    g.ExpandirTodos();
    FColunas.EmptyDataSet();
    pl::TnClientDataSet& ds = *nClientDataSet;
    for (int i = 0; i < ds.FieldCount(); ++i) {
      pl::TField* f = ds.Fields(i);
      const std::string& n = f->FieldName();
      const bool soma = n == "QTDE" || n == "VALORTOTAL";
      int nivel = 0;
      for (std::size_t k = 0; k < grupos.size(); ++k)
        if (grupos[k] == n) nivel = static_cast<int>(k) + 1;
      FColunas.Append();
      FColunas.FieldByName("Campo")->SetAsString(n);
      FColunas.FieldByName("Rotulo")->SetAsString(f->DisplayLabel.empty() ? n : f->DisplayLabel);
      FColunas.FieldByName("Visivel")->SetAsInteger(f->Visible ? 1 : 0);
      FColunas.FieldByName("Soma")->SetAsInteger(soma ? 1 : 0);
      FColunas.FieldByName("SomaGrupo")->SetAsInteger(soma && !semGrupos ? 1 : 0);
      FColunas.FieldByName("Grupo")->SetAsInteger(nivel);
      FColunas.FieldByName("ColunasNovas")->SetAsInteger(FColunasNovas ? 1 : 0);
      FColunas.Post();
    }
  }

  std::map<std::string, TnTotalizador> FCacheTotalizador;
  std::unique_ptr<pl::TnClientDataSet> FResultado;
  // Stands in until the first run, so that nClientDataSet has a set to point at from the start.
  pl::TnClientDataSet FVazio{"nClientDataSet"};
  // Does not own its target: FVazio at first, and from the first successful Consultar on the set
  // held by FResultado.
  pl::TnClientDataSet* nClientDataSet = &FVazio;
  int FCodigoEmpresa = 0;
  pl::TDateTime FDataFinal = 0, FDataInicial = 0;
  std::unique_ptr<pl::TnClientDataSet> FDataSetTotalizador;
  std::string FFuncionarios;
  std::uint8_t FQuebra = 1, FTipo = 1, FTipoVale = 1;
  int ixCompetencia = -1, ixFUNCIONARIO = -1, ixQtde = -1, ixValorTotal = -1;
  pl::TnClientDataSet FRodape{"Rodape"};
  pl::TnClientDataSet FColunas{"Colunas"};
};

// The numbers behind the combo entries are the ones SQL, Rotular and SomasEAgrupamento compare
// with, so they must change together. Only the voucher type has a preset value here; Consultar
// falls back to 1 for the other two.
const pl::ParamItemDef TnMoxDPConsultaValeTransporteReficao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Visible = false},
    {.Alias = "pTipoVale", .Caption = "Tipo de Vale", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Transporte=1;Refeição=2", .Hint = "Informe o Tipo de Consulta", .Requerid = true, .Value = "1"},
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial", .Requerid = true},
    {.Alias = "pCompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATA", .Hint = "Informe a Data Final",
     .Requerid = true},
    {.Alias = "pCodigoFunc", .Caption = "Contrato", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "pTipo", .Caption = "Tipo da Listagem", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sintética=1;Analitica=2", .Requerid = true},
    {.Alias = "pQuebra", .Caption = "Quebra", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Competência=1;Funcionário=2", .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPConsultaValeTransporteReficao::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaValeTransporteReficao);
