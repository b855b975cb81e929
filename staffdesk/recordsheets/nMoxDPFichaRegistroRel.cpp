/*
 * Fills and sends the two printed record sheets, portrait and landscape. In each, Executar turns
 * the form's parameters into the base's properties, loads the head rows, loads the selected
 * histories in a fixed order and last hands parameters and datasets to the report sink. The
 * properties must be set before any loader runs, because the filters and the history selection are
 * taken from them. The portrait's own loaders describe a history in a TnRamos, from which
 * DoisRamos composes a two-branch query; MontarSQL then puts the selection's filters into both
 * branches.
 */
#include "staffdesk/recordsheets/nMoxDPFichaRegistroRel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"

using namespace pl;

namespace staffdesk {

namespace {

// The number after each "=" is the ordinal of a TnHistorico value, since PegarHistoricos casts it
// straight to the enum: "Rescisão=21" is hiRescisao. Reordering the enum would silently change
// what each tick loads. Dependants (10) are not offered here because PegarHistoricos always
// includes them.
constexpr const char* kHistoricos =
    "Salários=1;Afastamentos=2;Férias=3;Valores Sindicais=4;Cargos=5;Escalas=6;Locais/Filiais=8;Estabilidade=9;"
    "Anotações=12;Carga Horária=7;Adicionais=11;Rescisão=21";
constexpr const char* kParentescos =
    "Filho/Filha=01;Cônjuge=02;Pai/Mãe=03;Avô/Avó=04;Bisavô/Bisavó=05;Sobrinho/Sobrinha=06;Tio/Tia=07;"
    "Neto/Neta=08;Sogro/Sogra=09;Genro/Nora=10;Enteado/Enteada=11;Irmão/Irmã=12;Filho(a) Adotivo(a)=13;"
    "Menor Sob Tutela=15;Outros=14";
// The values must stay within 1 to 5, the range TiposGRCS accepts; another number here would make
// the portrait raise as soon as it is ticked.
constexpr const char* kTiposGRCS =
    "Contribuição Sindical=1;Taxa Assistencial=2;Custeio Confederativo=3;Mensalidade Sindical=4;Taxa de Reversão "
    "Salarial=5";

// An SQL date literal without time of day, such as DATE '2024-01-31'. Callers test for 0 first,
// because 0 stands for "no date given" in this code.
std::string DataSql(TDateTime d) { return "DATE '" + FormatDateTime("yyyy-mm-dd", d) + "'"; }

// The first type-1 location of the contract (one head row per contract).
constexpr const char* kPrimeiroLocal =
    " AND FL.DATATRANSF = (SELECT MIN(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "AND FLA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FLA.TIPOTRANSF = 1)";

// A history H (alias a, date column D) in both branches of the printed
// sheet: its rows under the establishment of their own date, and the rows in
// force at each later transfer under the establishment of that transfer.
struct TnRamos {
  // The name is used twice in the second branch, once under the alias and once as HX to look for
  // the latest date, so the alias must not be HX, nor FC, FL, FLA or FLE, which DoisRamos uses
  // itself.
  const char* tabela;
  const char* alias;
  // The bare column name, without alias: DoisRamos puts both the history's alias and HX before it.
  const char* data;
  // Both branches select this same list, which keeps the UNION's columns aligned. Its order also
  // matters to Ordenado, which sorts by position. Columns of FL give the establishment and
  // transfer the row is shown under.
  std::string colunas;
  std::string juncoes;        // the history's look-ups
  std::string condicao = {};  // more on the history's rows (" AND ...")
  std::string fim = {};       // after the selection (a GROUP BY)
  // False lets the second branch take transfers of every type; the first branch looks for a type 1
  // location in either case.
  bool transferenciaTipo1 = true;
};

// Example: locations from 2020-01-10 and 2022-03-01, a salary from 2021-05-01. The first branch
// gives the salary under the 2020 location, the one in force at its date; the second gives it
// again under the 2022 transfer, where it is still the latest salary. The result holds "%0:s"
// twice and must go through MontarSQL before it is run.
std::string DoisRamos(const TnRamos& r) {
  const std::string a(r.alias), h(r.tabela), d = a + "." + r.data;
  const std::string contrato = ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND ";
  // The location is the latest type 1 row dated on or before the history row. A history row older
  // than the contract's first such location finds no MAX date and gives nothing in this branch.
  const std::string ramo1 =
      "SELECT " + r.colunas + " FROM " + h + " " + a + " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " + a +
      ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR" + r.condicao +
      " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.TIPOTRANSF = 1 AND FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE "
      "FLA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FLA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FLA.TIPOTRANSF = 1 AND "
      "FLA.DATATRANSF <= " + d + ") " + r.juncoes + " %0:s " + r.fim;
  // EXISTS demands an earlier location of the same type, so the contract's first location, which
  // is no transfer, carries nothing in. The latest history date is chosen before condicao and the
  // look-up joins apply: if they reject that row, no older one takes its place for the transfer.
  const std::string ramo2 =
      "SELECT " + r.colunas +
      " FROM FUNCLOCAL FL JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "FL.CODIGOFUNCCONTR" + (r.transferenciaTipo1 ? " AND FL.TIPOTRANSF = 1" : "") +
      " AND EXISTS (SELECT 1 FROM FUNCLOCAL FLE WHERE FLE.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FLE.CODIGOFUNCCONTR = "
      "FL.CODIGOFUNCCONTR AND FLE.TIPOTRANSF = FL.TIPOTRANSF AND FLE.DATATRANSF < FL.DATATRANSF) JOIN " + h + " " + a +
      " ON " + a + contrato + a + ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + d + " = (SELECT MAX(HX." + r.data +
      ") FROM " + h + " HX WHERE HX.CODIGOEMPRESA = FC.CODIGOEMPRESA AND HX.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "HX." + r.data + " <= FL.DATATRANSF)" + r.condicao + " " + r.juncoes + " %0:s " + r.fim;
  // UNION, not UNION ALL: a history row that starts on the very day of a transfer comes out of
  // both branches with the same values and must appear once.
  return ramo1 + " UNION " + ramo2;
}

// Sorts by column position, so 3 gives " ORDER BY 1, 2, 3". The clause goes after the whole UNION
// and orders both branches together; inside one branch it would not. Changing the order of a
// loader's column list changes its sorting too.
std::string Ordenado(const std::string& sql, int colunas) {
  if (colunas <= 0) return sql;
  std::string o = " ORDER BY ";
  for (int i = 1; i <= colunas; ++i) o += (i > 1 ? ", " : "") + std::to_string(i);
  return sql + o;
}

// The lists of the check lists: trimmed.
std::string Lista(const std::string& valor) { return Trim(valor); }

}  // namespace

// ---- shared ----------------------------------------------------------------------------------------

void TnFichaRegistroImpressa::LerParametros() {
  auto texto = [this](const char* alias) { return Trim(Param(alias)); };
  // An empty field becomes 0, which the conditions read as an open end of the range. The item is
  // converted to a date only when it holds text, and DateOf drops any time of day so that both
  // ends compare as whole days.
  auto data = [this](const char* alias) {
    return Trim(Param(alias)).empty() ? TDateTime(0) : DateOf(Item(alias).GetAsDate());
  };
  DataInicialAdmissao = data("pDataInicialAdmissao");
  DataFinalAdmissao = data("pDataFinalAdmissao");
  Parentesco = Lista(Param("pTipoParentesco"));
  // Only "1" counts as yes; an empty or different value leaves the dismissed out.
  ListarDemitidos = texto("pListarDemitidos") == "1";
  CodigoGrupoProc = texto("pCodigoGrupoProc");
  CodigoEmpresa = texto("pCodigoEmpresa");
  CodigoEstab = texto("pCodigoEstab");
  ClassifOrgan = texto("pClassifOrgan");
  CodigoFuncContr = texto("pCodigoFuncContr");
  CodigoSind = texto("pCodigoSind");
  CodigoTipoContr = texto("pCodigoTipoContr");
}

// The range is tested against the date of the location row FL, both ends included, so what it
// means depends on which location rows the caller lets through. The text starts with " And" and
// can only follow another condition. Example: with a range from 2024-01-01 and the dismissed not
// listed, a contract dismissed on 2023-12-31 is dropped and one dismissed on 2024-01-01 stays.
std::string TnFichaRegistroImpressa::CondicaoAdmissaoEDemitidos() const {
  std::string c;
  if (DataInicialAdmissao != 0) c += " And (FL.DataTransf >= " + DataSql(DataInicialAdmissao) + ") ";
  if (DataFinalAdmissao != 0) c += " And (FL.DataTransf <= " + DataSql(DataFinalAdmissao) + ") ";
  // Contracts dismissed before the start of the range (or today) are left out.
  if (!ListarDemitidos)
    c += " And ((FC.DataDem Is Null)  Or (FC.DataDem >= " +
         DataSql(DataInicialAdmissao != 0 ? DataInicialAdmissao : DateOf(DataAtual())) + ")) ";
  return c;
}

// Datasets that are not open are left out, so the report gets only names it can read. The pointers
// lead to this object's own members and are valid only as long as it lives.
std::vector<std::pair<std::string, const TnClientDataSet*>> TnFichaRegistroImpressa::DataSetsRelatorio() const {
  std::vector<std::pair<std::string, const TnClientDataSet*>> r;
  for (const TnClientDataSet* ds :
       {&cdsFuncionarios, &cdsFuncPessoaFoto, &cdsFuncSalario, &cdsFuncAfastamento, &cdsFuncFerias,
        &cdsValoresSindicais, &cdsFuncCargos, &cdsFuncEscalas, &cdsFuncCargaHoraria, &cdsFuncLocais,
        &cdsFuncLocaisAnterior, &cdsFuncEstabilidade, &cdsFuncDependente, &cdsFuncAdicional, &cdsFuncAnotacao,
        &cdsFuncExameMedico, &cdsFuncComplementar, &cdsFuncProfessor, &cdsFuncAnuidade, &cdsFuncHistAnuidade,
        &cdsFuncLocalCtb, &cdsFuncSeguro, &cdsFuncSeguroProporcional, &cdsFuncSindicato, &cdsFuncRescisao})
    if (ds->Active()) r.emplace_back(ds->Name(), ds);
  return r;
}

// Must come after the loaders, as it passes the datasets in their present state. The parameters
// come from the variant's own FormParams, so an entry added to a Form table reaches the report
// with no change here.
void TnFichaRegistroImpressa::EnviarRelatorio(const std::string& nome) {
  std::vector<std::pair<std::string, std::string>> parametros;
  for (const ParamItemDef& d : FormParams()) parametros.emplace_back(d.Alias, Trim(Param(d.Alias)));
  ReportSink().Relatorio(nome, parametros, DataSetsRelatorio());
}

// The argument sets the order, Historicos decides what is loaded: a value missing from either is
// skipped. The calls are virtual, so the portrait's own queries run where it overrides a loader.
void TnFichaRegistroImpressa::CarregarHistoricosDoConjunto(std::initializer_list<int> ordem) {
  for (int h : ordem) {
    if (!Historicos.Contem(static_cast<TnHistorico>(h))) continue;
    switch (h) {
      case hiSalario: CarregarSalarios(); break;
      case hiAfastamentos: CarregarAfastamentos(); break;
      case hiFerias: CarregarFerias(); break;
      case hiValoresSindicais: CarregarValoresSindicais(); break;
      case hiCargos: CarregarCargos(); break;
      case hiEscalas: CarregarEscalas(); break;
      case hiCargaHoraria: CarregarCargaHoraria(); break;
      case hiLocaisFiliais: CarregarLocais(); break;
      case hiEstabilidades: CarregarEstabilidades(); break;
      case hiDependentes: CarregarDependentes(); break;
      case hiAdicionais: CarregarAdicionais(); break;
      case hiAnotacoes: CarregarAnotacoes(); break;
      case hiExamesMedicos: CarregarExamesMedicos(); break;
      case hiComplementar: CarregarComplementar(); break;
      case hiProfessor: CarregarProfessor(); break;
      case hiAnuidade:
        // The company's configuration chooses one of two datasets: 1 fills cdsFuncHistAnuidade, 2
        // fills cdsFuncAnuidade. Any other value, including the 3 that PegarSistemaAnuidade gives
        // without a configuration row, loads neither.
        if (const int s = PegarSistemaAnuidade(); s == 1) CarregarHistAnuidade();
        else if (s == 2) CarregarAnuidade();
        break;
      case hiLocalContabil: CarregarLocalContabil(); break;
      case hiSeguro: CarregarSeguros(); break;
      case hiSeguroProporcional: CarregarSegurosProporcionais(); break;
      case hiSindicato: CarregarSindicatos(); break;
      case hiRescisao: CarregarRescisao(); break;
      default: break;
    }
  }
}

// ---- portrait ------------------------------------------------------------------------------------------

const ParamItemDef TnMoxDPFichaRegistroRel::Form[] = {
    {.Alias = "pDataInicialAdmissao", .Caption = "Data Inicial Admissão", .Dicionario = "DICDATA",
     .Hint = "Data Inicial Admissão"},
    {.Alias = "pDataFinalAdmissao", .Caption = "Data Final Admissão", .Dicionario = "DICDATA",
     .Hint = "Data Final Admissão"},
    {.Alias = "pHistoricos", .Caption = "Históricos", .CtrlType = ntcCheckListBox, .CtrlNameValues = kHistoricos,
     .Hint = "Históricos"},
    {.Alias = "pTipoParentesco", .Caption = "Parentesco Dependentes", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = kParentescos, .Hint = "Parentesco Dependentes"},
    {.Alias = "pTipoGRCS", .Caption = "Tipo GRCS", .CtrlType = ntcCheckListBox, .CtrlNameValues = kTiposGRCS,
     .Hint = "Tipo GRCS"},
    {.Alias = "pImprimeOBS", .Caption = "Imprimir Observação", .Dicionario = "DICSIMNAO",
     .Hint = "Imprimir Observação", .Requerid = true},
    {.Alias = "pListarDemitidos", .Caption = "Listar Demitidos", .Dicionario = "DICSIMNAO",
     .Hint = "Listar Demitidos", .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Grupo Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Empresa"},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Filial"},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Hint = "Organograma"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato Empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Funcionário"},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Sindicato"},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipo Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Hint = "Tipo Contrato"},
};

void TnMoxDPFichaRegistroRel::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha Registro - Relatório");
  a.ShortCut = 24660;
  a.ImageIndex = 67;
  a.ControlaDireito = false;
}

// The span points at a static table, so it stays valid after the call.
std::span<const ParamItemDef> TnMoxDPFichaRegistroRel::FormParams() const { return Form; }

// Turns the ticked list into the mask. "1;5" gives salaries and positions, plus the dependants
// that are always in. An empty list is accepted and leaves only the dependants, but an empty part
// is not: "1;" and "1;;5" both raise.
TnHistoricos TnMoxDPFichaRegistroRel::PegarHistoricos() {
  TnHistoricos h{hiDependentes};
  const std::string texto = Trim(Param("pHistoricos"));
  std::size_t i = 0;
  // The <= lets the loop see the empty part after a trailing ";", which is then refused. After the
  // last part, fim is the text's size, so i becomes size + 1 and the loop ends.
  while (!texto.empty() && i <= texto.size()) {
    std::size_t fim = texto.find(';', i);
    if (fim == std::string::npos) fim = texto.size();
    const std::string parte = Trim(texto.substr(i, fim - i));
    // At most nine digits, so the largest value, 999999999, still fits an int and std::stoi below
    // cannot overflow.
    bool numero = !parte.empty() && parte.size() <= 9;
    for (char c : parte) numero = numero && c >= '0' && c <= '9';
    if (!numero)
      throw EnParam(Item("pHistoricos"), "Históricos inválidos: \"" + texto +
                                             "\". Informe os números dos históricos separados por \";\".");
    // The mask has 32 bits, and shifting by more than 31 would be undefined. Higher numbers are
    // passed over without an error, unlike text that is not a number.
    if (const int n = std::stoi(parte); n <= 31) h.Incluir(static_cast<TnHistorico>(n));
    i = fim + 1;
  }
  return h;
}

// Empty when the dismissed are listed; otherwise the dismissal clause alone, without the range on
// the location date.
std::string TnMoxDPFichaRegistroRel::PegarCondicaoDemitidos() const {
  if (ListarDemitidos) return {};
  return " And ((FC.DataDem Is Null)  Or (FC.DataDem >= " +
         DataSql(DataInicialAdmissao != 0 ? DataInicialAdmissao : DateOf(DataAtual())) + ")) ";
}

void TnMoxDPFichaRegistroRel::Executar() {
  // The ticked lists are checked before anything is read.
  Historicos = PegarHistoricos();
  LerParametros();
  TipoGRCS = Lista(Param("pTipoGRCS"));
  // Called only for its check: it raises on a type outside 1 to 5 before any query has run.
  // TipoGRCS has to be set first, and CarregarValoresSindicais reads the list again later.
  TiposGRCS();
  ImprimeOBS = Trim(Param("pImprimeOBS")) == "1";
  // Set here because this Executar does not run the base's, which would read it. TextoHora depends
  // on it to choose between "8:30" and "8,50", so it comes before the loaders.
  FHoraCent = PegarValorExternalVar("gHoraCent");
  PrepararDataSets();
  // This class's override ignores both arguments; they only satisfy the signature.
  CarregarFuncionarios(true, true);
  CarregarHistoricosDoConjunto({hiSalario, hiAfastamentos, hiFerias, hiValoresSindicais, hiCargos, hiEscalas,
                                hiCargaHoraria, hiLocaisFiliais, hiEstabilidades, hiDependentes, hiAdicionais,
                                hiAnotacoes, hiExamesMedicos, hiComplementar, hiProfessor, hiAnuidade,
                                hiLocalContabil, hiSeguro, hiSeguroProporcional, hiSindicato, hiRescisao});
  EnviarRelatorio("nmoxRRFichaRegistroRel");
}

// A contract with two such entries gets two head rows, each with the data in force at its own
// date. The admission range is therefore tested against each entry, not against the contract's
// first location.
void TnMoxDPFichaRegistroRel::CarregarFuncionarios(bool, bool) {
  // One head row per CAGED admission entry (type 70) of type 1.
  CarregarFuncionariosNosLocais(true, " AND FL.TIPOADMCAGED = 70 " + CondicaoAdmissaoEDemitidos());
  TraduzirCodigos(cdsFuncionarios);
}

// With sequences 1 and 2 on one start date, only sequence 1 is taken. Every start date has a
// lowest sequence, so this condition never removes the date that the second branch chose. The
// inner join on MOTIVO does drop a salary whose reason code is not in that table.
void TnMoxDPFichaRegistroRel::CarregarSalarios() {
  CarregarHistorico(
      hiSalario, cdsFuncSalario,
      MontarSQL(DoisRamos({"FUNCSALARIO", "FS", "DATAINICIAL",
                           "FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FL.DATATRANSF, FL.CODIGOESTAB, FS.DATAINICIAL, "
                           "FS.VALORSAL, FS.TIPOSALARIO, FS.CODIGOESTRUTSAL, FS.CODIGOTABSAL, FS.CODIGOMOTIVO, "
                           "M.DESCRMOTIVO, FS.COMPLSAL, FS.ANTECSAL, FS.PERCAUMENTO, FS.DATAEFEITO, FS.SEQ, "
                           "FS.CODIGOSINDDISSIDIOEMP",
                           "JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO",
                           // Of a start date with several sequences, the lowest only.
                           " AND FS.SEQ = (SELECT MIN(FSM.SEQ) FROM FUNCSALARIO FSM WHERE FSM.CODIGOEMPRESA = "
                           "FS.CODIGOEMPRESA AND FSM.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSM.DATAINICIAL = "
                           "FS.DATAINICIAL)"})),
      [&] { CopiarSalarios(); });
}

void TnMoxDPFichaRegistroRel::CarregarAfastamentos() {
  // Days of leave with both ends counted: from the 10th to the 12th is 3. PostgreSQL subtracts the
  // day before the start (12 - 9); the other form moves the end on by one day (13 - 10). Without a
  // connection object the second form is used.
  const std::string dias =
      nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL
          ? "(A.datatermino - (A.DataAfast - INTERVAL '1 DAY')::DATE)"
          : "{TIMESTAMPDIFF(DAY, A.DataAfast, {TIMESTAMPADD(DAY, 1, (A.DataTermino))})}";
  // The CASE has no ELSE, so a leave without an end date gets a null day count. The three PERDE
  // flags turn null into 0 before the cast.
  TnRamos r{"AFASTAMENTO", "A", "DATAAFAST",
            "A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, FL.CODIGOESTAB, FL.DATATRANSF, A.DATATERMINO, "
            "A.CODIGOSIT, S.DESCRSIT, CAST(COALESCE(A.PERDEFERIAS, '0') AS INTEGER) AS PERDEFERIAS, "
            "CAST(COALESCE(A.PERDE13, '0') AS INTEGER) AS PERDE13, CAST(COALESCE(A.PERDEDSR, '0') AS INTEGER) AS "
            "PERDEDSR, CASE WHEN (A.DataAfast is not null) and (A.DataTermino is not null) THEN " +
                dias + " END AS DIASAFASTAMENTO",
            "JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT"};
  // A leave is carried to transfers of any type, not just type 1; each must still follow an
  // earlier location of its own type.
  r.transferenciaTipo1 = false;
  CarregarHistorico(hiAfastamentos, cdsFuncAfastamento, MontarSQL(DoisRamos(r)), [&] { CopiarAfastamentos(); });
}

// TipoGRCS "1;3" becomes " AND G.TIPOGRCS IN (1,3)"; an empty list adds no condition and brings
// every type. The numbers come from TiposGRCS as integers, so the parameter's text itself never
// enters the SQL.
void TnMoxDPFichaRegistroRel::CarregarValoresSindicais() {
  std::string tipos;
  if (const std::vector<int> t = TiposGRCS(); !t.empty()) {
    tipos = " AND G.TIPOGRCS IN (";
    for (std::size_t i = 0; i < t.size(); ++i) tipos += (i ? "," : "") + std::to_string(t[i]);
    tipos += ")";
  }
  // Kept apart because the same list is both selected and grouped by; a column added to only one
  // of them would break the aggregate query.
  const std::string colunas =
      "FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FL.CODIGOESTAB, FL.DATATRANSF, PC.COMPET, S.CODIGOSIND, "
      "S.NOMESIND, G.TIPOGRCS";
  TnRamos r{"FUNCSINDICATO", "FS", "DATAINICIAL", colunas + ", CAST(SUM(G.VALORCONTRIB) AS NUMERIC(16,2)) AS VALORCONTRIB",
            "JOIN GRCS G ON G.CODIGOEMPRESA = FS.CODIGOEMPRESA AND G.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR" + tipos +
                " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = G.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
                "G.CODIGOPERCALCULO JOIN SINDICATO S ON S.CODIGOSIND = G.CODIGOSIND"};
  r.fim = "GROUP BY " + colunas + ", G.VALORCONTRIB";
  CarregarHistorico(hiValoresSindicais, cdsValoresSindicais, MontarSQL(DoisRamos(r)),
                    [&] { CopiarValoresSindicais(); });
}

// All three look-ups are inner joins, so a position row without a matching position, function or
// reason does not reach the sheet.
void TnMoxDPFichaRegistroRel::CarregarCargos() {
  CarregarHistorico(
      hiCargos, cdsFuncCargos,
      MontarSQL(DoisRamos({"FUNCCARGO", "FG", "DATAINICIAL",
                           "FG.CODIGOEMPRESA, FL.CODIGOESTAB, FG.CODIGOFUNCCONTR, FG.DATAINICIAL, FL.DATATRANSF, "
                           "FG.CODIGOCARGO, FG.CODIGOMOTIVO, CAR.DESCRCARGO, CAR.CBO, MOT.DESCRMOTIVO, "
                           "FUN.CODIGOFUNCAO, FUN.DESCRFUNCAO",
                           "JOIN CARGO CAR ON CAR.CODIGOCARGO = FG.CODIGOCARGO JOIN FUNCAO FUN ON FUN.CODIGOFUNCAO = "
                           "FG.CODIGOFUNCAO JOIN MOTIVO MOT ON MOT.CODIGOMOTIVO = FG.CODIGOMOTIVO"})),
      [&] { CopiarCargos(); });
}

// The LEFT JOIN keeps a schedule row whose code is missing from ESCALA, with empty description and
// hours. Sorted by company, transfer, establishment, contract and start.
void TnMoxDPFichaRegistroRel::CarregarEscalas() {
  CarregarHistorico(
      hiEscalas, cdsFuncEscalas,
      Ordenado(MontarSQL(DoisRamos({"FUNCESCALA", "FE", "DATAINICIAL",
                                    "FE.CODIGOEMPRESA, FL.DATATRANSF, FL.CODIGOESTAB, FE.CODIGOFUNCCONTR, "
                                    "FE.DATAINICIAL, FE.CODIGOESCALA, ES.DESCRESCALA, CAST(ES.CARGAHORMENSAL / 5 AS "
                                    "NUMERIC(15,0)) AS CARGAHORMENSAL, ES.CARGAHORDIARIA",
                                    "LEFT JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA"})),
               5),
      [&] { CopiarEscalas(); });
}

// All six columns are sorted, in the order CarregarCargaHorariaPorDia requires: company,
// establishment, contract, start, schedule, location date. Moving a column in the list would break
// that order, even though the query would still run.
void TnMoxDPFichaRegistroRel::CarregarCargaHoraria() {
  // The schedule rows with their locations; the days of their schedules are
  // read apart, once a schedule.
  CarregarCargaHorariaPorDia(
      hiCargaHoraria,
      Ordenado(MontarSQL(DoisRamos({"FUNCESCALA", "FE", "DATAINICIAL",
                                    "FE.CODIGOEMPRESA, FL.CODIGOESTAB, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, "
                                    "FE.CODIGOESCALA, FL.DATATRANSF",
                                    ""})),
               6));
}

// The sort stops at the start date, the fourth column; the order among transfers of the same row
// is left open.
void TnMoxDPFichaRegistroRel::CarregarEstabilidades() {
  CarregarHistorico(
      hiEstabilidades, cdsFuncEstabilidade,
      Ordenado(MontarSQL(DoisRamos({"FUNCESTABIL", "FE", "DATAINICIAL",
                                    "FE.CODIGOEMPRESA, FL.CODIGOESTAB, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, "
                                    "FL.DATATRANSF, FE.DATAFINAL, FE.CODIGOESTABIL, EST.DESCRESTABIL",
                                    "JOIN ESTABILIDADE EST ON EST.CODIGOESTABIL = FE.CODIGOESTABIL"})),
               4),
      [&] { CopiarEstabilidades(); });
}

void TnMoxDPFichaRegistroRel::CarregarAdicionais() {
  CarregarHistorico(
      hiAdicionais, cdsFuncAdicional,
      Ordenado(MontarSQL(DoisRamos({"FUNCADICIONAL", "FA", "DATAINICIAL",
                                    "FA.CODIGOEMPRESA, FL.CODIGOESTAB, FA.CODIGOFUNCCONTR, FA.DATAINICIAL, "
                                    "FL.DATATRANSF, FA.AGENTENOCIVO, FA.PERCINSALUB, FA.PERCPERICUL, FA.PERCINNATURA, "
                                    "FA.PERCTRANSF, FA.PERCESPEC, FA.JAEXPOSTO",
                                    ""})),
               5),
      [&] { CopiarAdicionais(); });
}

// The remark is cast to at most 1000 characters. A null sequence becomes 1, so that the column
// always holds a number.
void TnMoxDPFichaRegistroRel::CarregarAnotacoes() {
  CarregarHistorico(
      hiAnotacoes, cdsFuncAnotacao,
      MontarSQL(DoisRamos({"FUNCANOTACAO", "FA", "DATAANOT",
                           "FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.DATAANOT, FL.CODIGOESTAB, FL.DATATRANSF, "
                           "FA.CODIGOANOT, AN.DESCRANOT, CAST(FA.OBSERV AS VARCHAR(1000)) AS OBSERV, "
                           "COALESCE(FA.SEQ, 1) AS SEQ",
                           // Only the kinds of annotation the record sheet shows.
                           "JOIN ANOTACAO AN ON AN.CODIGOANOT = FA.CODIGOANOT AND AN.CONSIDFICHAREG = '1'"})),
      [&] { CopiarAnotacoes(); });
}

// ---- landscape -------------------------------------------------------------------------------------------

const ParamItemDef TnMoxDPFichaRegistroRelPaisagem::Form[] = {
    {.Alias = "pDataInicialAdmissao", .Caption = "Data Inicial Admissão", .Dicionario = "DICDATA",
     .Hint = "Data Inicial Admissão"},
    {.Alias = "pDataFinalAdmissao", .Caption = "Data Final Admissão", .Dicionario = "DICDATA",
     .Hint = "Data Final Admissão"},
    {.Alias = "pListarDemitidos", .Caption = "Listar Demitidos", .Dicionario = "DICSIMNAO",
     .Hint = "Listar Demitidos", .Requerid = true},
    {.Alias = "pTipoParentesco", .Caption = "Parentesco Dependentes", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = kParentescos, .Hint = "Parentesco Dependentes"},
    {.Alias = "pImprimirVerso", .Caption = "Imprimir Verso", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim, Modelo Normal=1;Sim, Modelo MTE=2;Sim, Modelo Normal (com históricos)=3;Sim, Modelo "
                       "MTE (com históricos)=4;Não=0",
     .Hint = "Imprime uma segunda folha para ser preenchida manualmente"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Grupo Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Empresa"},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Filial"},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Hint = "Organograma"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato Empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Funcionário"},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Sindicato"},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipo Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Hint = "Tipo Contrato"},
};

void TnMoxDPFichaRegistroRelPaisagem::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                       const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha Registro - Relatório Paisagem");
  a.ShortCut = 24660;
  a.ImageIndex = 67;
  a.ControlaDireito = false;
}

// EnviarRelatorio passes on every entry of this table, including pImprimirVerso, which nothing in
// this class reads.
std::span<const ParamItemDef> TnMoxDPFichaRegistroRelPaisagem::FormParams() const { return Form; }

// The base step runs first and reads gHoraCent, needed for hour texts. This form asks for no
// histories, contribution types or remarks: the histories are fixed here, TipoGRCS is not set, and
// remarks are switched on.
void TnMoxDPFichaRegistroRelPaisagem::Executar() {
  TnMoxFichaRegistroBase::Executar();
  LerParametros();
  Historicos = {hiSalario,    hiAfastamentos,  hiFerias,       hiValoresSindicais, hiCargos,  hiEscalas,
                hiCargaHoraria, hiLocaisFiliais, hiEstabilidades, hiDependentes,     hiAdicionais, hiAnotacoes,
                hiRescisao,   hiContratoAnt,   hiCipa,         hiFuncCTPS,         hiCTPSDigital};
  ImprimeOBS = true;
  // The admission range and the dismissed restrict the contracts as in the portrait.
  CarregarFuncionariosNosLocais(true, kPrimeiroLocal + CondicaoAdmissaoEDemitidos());
  CarregarHistoricosDoConjunto({hiSalario, hiAfastamentos, hiFerias, hiValoresSindicais, hiCargos, hiEscalas,
                                hiCargaHoraria, hiLocaisFiliais, hiEstabilidades, hiDependentes, hiAdicionais,
                                hiAnotacoes, hiRescisao});
  EnviarRelatorio("nmoxRRFichaRegistroRelPaisagem");
}

PL_REGISTER_CLASS(TnMoxDPFichaRegistroRel);
PL_REGISTER_CLASS(TnMoxDPFichaRegistroRelPaisagem);

}  // namespace staffdesk
