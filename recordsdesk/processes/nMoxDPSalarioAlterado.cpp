/*
 * Reports salary changes in a period, for monthly contracts and for teachers paid by class value,
 * optionally with those that had no change. Executar assembles one SQL statement from up to four
 * SELECTs joined by UNION, all built by the same small text helpers, so that their columns and
 * table aliases agree. The shared filters rely on those aliases. The rows are copied by name into
 * a dataset, where the printed type and the comparison figures are completed, and GravarSaidas
 * writes it out.
 */
#include "recordsdesk/processes/nMoxDPSalarioAlterado.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PercentualAumento.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Saidas.h"

using namespace pl;

namespace recordsdesk {

// Executar looks these up by alias. The two admission dates are declared as text, so Executar
// parses them itself instead of reading them as dates.
const ParamItemDef TnMoxDPSalarioAlterado::Form[] = {
    {.Alias = "pDataEmissao", .Caption = "Data de Emissão", .Dicionario = "DICDATA", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataInicial", .Caption = "Data Inicial da Alteração", .Dicionario = "DICDATA",
     .Hint = "Data Inicial do Histórico", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Caption = "Data Final da Alteração", .Dicionario = "DICDATA",
     .Hint = "Data Final do Histórico", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pDataAumento", .Caption = "Data base comparação", .Dicionario = "DICDATA",
     .Hint = "Data base para comparação", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataDemissao", .Caption = "A Partir da Data de Demissão", .Dicionario = "DICDATA",
     .Hint = "Data Demissão", .Tipo = TnTipoValor::Data},
    {.Alias = "pListarCompl", .Caption = "Listar Complemento", .Dicionario = "DICSIMNAO", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0", .Hint = "Listar Complemento Salarial", .Requerid = true, .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pListarZerados", .Caption = "Listar Zerados", .Dicionario = "DICSIMNAO", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0", .Requerid = true, .Value = "0", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pListarSemAumento", .Caption = "Listar Funcionários sem Aumento", .Dicionario = "DICSIMNAO",
     .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0", .Requerid = true, .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pImprimirSalario", .Caption = "Imprimir", .CtrlType = ntcComboBox, .CtrlNameValues = "Tipo=1;Motivo=2",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pQuebraPagina", .Caption = "Quebra de página", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2;Organograma=3", .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pGrupo", .Caption = "Agrupar por", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2;Organograma=3", .Hint = "Agrupar", .Requerid = true, .Value = "1",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pNivelOrg", .Caption = "Nivel Organograma", .Dicionario = "DICINTEIRO2", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataIniAdm", .Caption = "Admitidos Entre", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataFinalAdm", .Caption = "á", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipo Contrato", .Dicionario = "TipoContrato_CodigoTipoContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoCargo", .Dicionario = "CODIGOCARGO", .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscala", .Dicionario = "CODIGOESCALA", .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pOrdenar", .Caption = "Ordenar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Empregado=1;Nome Empregado=2;Cargo=3;Admissão=4;Salário=5;", .Requerid = true,
     .Value = "1", .Tipo = TnTipoValor::Opcao},
};

std::span<const ParamItemDef> TnMoxDPSalarioAlterado::FormParams() const { return Form; }

// The unique_ptr member needs the complete dataset type to delete it, so the destructor is defined
// here, where ClientDataSet.h is included.
TnMoxDPSalarioAlterado::TnMoxDPSalarioAlterado() = default;
TnMoxDPSalarioAlterado::~TnMoxDPSalarioAlterado() = default;

void TnMoxDPSalarioAlterado::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "Relatórios\\Funcionários\\Salários";
  a.SetCaption("Salários Alterados");
  a.CriarMenu = false;
  a.SetControlaDireito(false);
}

std::vector<std::string> TnMoxDPSalarioAlterado::GravarSaidas() {
  std::vector<std::string> r;
  if (cdsSalarios) r.push_back(GravarDataSet(*cdsSalarios, "TnMoxDPSalarioAlterado"));
  return r;
}

namespace {

// The row of a contract's history table in force at a date (alias A).
std::string EmVigor(const std::string& tabela, const std::string& a, const std::string& coluna,
                    const std::string& data) {
  // The parameter data is SQL text, such as :pDataEmissao, not a value. With rows dated 01/2020
  // and 03/2022 and a date in 12/2021, the row of 01/2020 is joined. It is an inner join: a
  // contract with no row up to the date disappears from the result. The surrounding SELECT must
  // already have FUNCCONTRATO under the alias FC.
  return " JOIN " + tabela + " " + a + " ON " + a + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a +
         ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + a + "." + coluna + " = (SELECT MAX(X." + coluna + ") FROM " +
         tabela + " X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X." +
         coluna + " <= " + data + ")";
}

// Turns null into 0 and gives the value the same numeric type in each SELECT of the UNION, also
// where the expression is just the literal 0.
std::string Num(const std::string& e) { return "CAST(COALESCE(" + e + ", 0) AS NUMERIC(18,6))"; }

}  // namespace

void TnMoxDPSalarioAlterado::Executar() {
  TnDMDovodOroza::Executar();
  // Built on the first run and emptied on later ones. Apart from DescrTipoSalario, the field names
  // repeat the aliases written in colunas, because the rows are copied by name.
  if (!cdsSalarios) {
    cdsSalarios = std::make_unique<TnClientDataSet>();
    auto& d = *cdsSalarios;
    d.SetName("Salarios");
    d.AddField("CodigoEmpresa", ftInteger);
    d.AddField("NomeEmpresa", ftString, 100);
    d.AddField("CodigoEstab", ftInteger);
    d.AddField("NomeEstab", ftString, 100);
    d.AddField("CodigoFuncContr", ftInteger);
    d.AddField("NomeFunc", ftString, 100);
    d.AddField("DataAdm", ftDateTime);
    d.AddField("DataDem", ftDateTime);
    d.AddField("ClassifOrgan", ftString, 60);
    d.AddField("DescrOrgan", ftString, 100);
    d.AddField("CodigoSind", ftInteger);
    d.AddField("TipoSalario", ftSmallint);
    d.AddField("DataInicial", ftDate);
    d.AddField("DescrTipoSalario", ftString, 60);
    for (const char* c : {"ValorSalAnterior", "ValorSalAtual", "ValorSalComparacao", "PerAumento", "ComplSal"})
      d.AddField(c, ftFloat);
    d.AddField("CodigoCargo", ftInteger);
    d.AddField("DescrCargo", ftString, 60);
    d.AddField("TipoSalarioAlterados", ftInteger);
    d.AddField("Descrproftipoaula", ftString, 60);
    d.AddField("DataEfeito", ftDateTime);
    d.CreateDataSet();
  }
  auto& d = *cdsSalarios;
  d.EmptyDataSet();

  const TDateTime dataEmissao = DateOf(Item("pDataEmissao").GetAsDate());
  const TDateTime dataInicial = DateOf(Item("pDataInicial").GetAsDate());
  const TDateTime dataFinal = DateOf(Item("pDataFinal").GetAsDate());
  // A blank comparison date switches two things: the query then compares at each row's own date,
  // and the row loop shows the previous salary as the comparison value. The 0 stored in its place
  // is not used.
  const bool comComparacao = !Trim(Param("pDataAumento")).empty();
  const TDateTime dataComparacao = comComparacao ? DateOf(Item("pDataAumento").GetAsDate()) : 0;
  const bool comDemissao = !Trim(Param("pDataDemissao")).empty();
  const int imprimir = StrToIntDef(Trim(Param("pImprimirSalario")), 1);
  const bool semAumento = Trim(Param("pListarSemAumento")) == "1";
  const bool zerados = Trim(Param("pListarZerados")) == "1";
  const int grupoProc = StrToIntDef(Trim(Param("pCodigoGrupoProc")), 0);
  TDateTime admIni = 0, admFim = 0;
  // A bound that is blank or cannot be read as a date opens up to year 100 or 9999, so the BETWEEN
  // on the admission date can be written in either case.
  if (!TryStrToDateTime(Trim(Param("pDataIniAdm")), admIni)) admIni = EncodeDate(100, 1, 1);
  if (!TryStrToDateTime(Trim(Param("pDataFinalAdm")), admFim)) admFim = EncodeDate(9999, 12, 31);

  // A blank selection adds no condition; a filled one comes with its own AND.
  auto f = [&](const char* coluna, const char* alias, int tipo = tiNumeric) {
    const std::string s = Trim(Param(alias));
    return s.empty() ? std::string() : FilterInterval(coluna, s, tipo, 0, true);
  };
  // With a dismissal date, contracts dismissed on or after it are listed together with those still
  // active; without one, only contracts that have no dismissal date.
  std::string cond = comDemissao ? "and ((FC.DataDem >= " + ValorParaSQL(Variant::FromDate(DateOf(
                                                               Item("pDataDemissao").GetAsDate()))) +
                                       ") or (FC.DataDem is null)) "
                                 : "and (FC.DataDem is null) ";
  // The join and the condition on GE belong together: the condition needs the alias, and without
  // it a company would appear once for each group it is in.
  const std::string grupo = grupoProc > 0 ? " join GrupoEmpresa GE on FC.CodigoEmpresa = GE.CodigoEmpresaProc " : "";
  if (grupoProc > 0) cond += " and GE.CodigoGrupoProc = " + IntToStr(grupoProc);
  // FL, FSN, FCG and FE are joined in comuns, and FS in each SELECT. A new SELECT in the UNION
  // must supply all of them before it can use this text.
  cond += f("FC.CodigoEmpresa", "pCodigoEmpresa") + f("FL.CodigoEstab", "pCodigoEstab") +
          f("FC.CodigoFuncContr", "pCodigoFuncContr") + f("FL.ClassifOrgan", "pClassifOrgan", tiString) +
          f("FSN.CodigoSind", "pCodigoSind") + f("FC.CodigoTipoContr", "pCodigoTipoContr") +
          f("FCG.CodigoCargo", "pCodigoCargo") + f("FE.CodigoEscala", "pCodigoEscala");
  cond += " and FC.DataAdm between " + ValorParaSQL(Variant::FromDate(admIni)) + " and " +
          ValorParaSQL(Variant::FromDate(admFim));
  // A null salary fails either test, so listing zeros does not bring in rows without a value.
  cond += zerados ? " and FS.ValorSal >= 0 " : " and FS.ValorSal > 0 ";
  // The teacher SELECTs keep the salary test and add the same one for the class value, under the
  // alias FSP.
  const std::string condProf = cond + (zerados ? " and FSP.ValorAula >= 0 " : " and FSP.ValorAula > 0 ");

  // Joins what each SELECT needs besides its salary rows. Location, job, union and work schedule
  // are read as in force at `data`: the issue date for changed salaries, the final date for
  // unchanged ones. All are inner joins, so a contract without a work schedule row is left out
  // even when no schedule is selected. The reason column differs between monthly contracts and
  // teachers, hence the argument.
  auto comuns = [&](const std::string& data, const std::string& motivo) {
    return " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN EMPRESA EM ON EM.CODIGOEMPRESA = "
           "FC.CODIGOEMPRESA" +
           EmVigor("FUNCLOCAL", "FL", "DATATRANSF", data) +
           " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB JOIN ORGANOGRAMA "
           "ORG ON ORG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ORG.CODIGOESTAB = FL.CODIGOESTAB AND ORG.CLASSIFORGAN = "
           "FL.CLASSIFORGAN" +
           EmVigor("FUNCCARGO", "FCG", "DATAINICIAL", data) + " JOIN CARGO CG ON CG.CODIGOCARGO = FCG.CODIGOCARGO" +
           EmVigor("FUNCSINDICATO", "FSN", "DATAINICIAL", data) + EmVigor("FUNCESCALA", "FE", "DATAINICIAL", data) +
           " JOIN MOTIVO MT ON MT.CODIGOMOTIVO = " + motivo + grupo;
  };
  // The single column list for all SELECTs, as UNION needs the same number and order of columns.
  // The ORDER BY below refers to them by number, so a column inserted here shifts those numbers.
  // The argument alterado marks a row as changed (1) or unchanged (2), which the row loop reads
  // again.
  auto colunas = [&](const std::string& anterior, const std::string& atual, const std::string& comparacao,
                     const std::string& percentual, const std::string& complemento, int alterado, const std::string& motivo,
                     const std::string& tipoAula) {
    return "SELECT FC.CODIGOEMPRESA AS CodigoEmpresa, EM.NOMEEMPRESA AS NomeEmpresa, FL.CODIGOESTAB AS CodigoEstab, "
           "ES.NOMEESTAB AS NomeEstab, FC.CODIGOFUNCCONTR AS CodigoFuncContr, FP.NOMEFUNC AS NomeFunc, FC.DATAADM AS "
           "DataAdm, FC.DATADEM AS DataDem, FL.CLASSIFORGAN AS ClassifOrgan, ORG.DESCRORGAN AS DescrOrgan, "
           "FSN.CODIGOSIND AS CodigoSind, FS.DATAINICIAL AS DataInicial, FS.TIPOSALARIO AS TipoSalario, " +
           Num(anterior) + " AS ValorSalAnterior, " + Num(atual) + " AS ValorSalAtual, " + Num(comparacao) +
           " AS ValorSalComparacao, " + Num(percentual) + " AS PerAumento, " + Num(complemento) +
           " AS ComplSal, FCG.CODIGOCARGO AS CodigoCargo, CG.DESCRCARGO AS DescrCargo, " + motivo +
           " AS CodigoMotivo, MT.DESCRMOTIVO AS DescrMotivo, CAST(" + std::to_string(alterado) +
           " AS INTEGER) AS TipoSalarioAlterados, CAST(" + tipoAula +
           " AS VARCHAR(60)) AS Descrproftipoaula, FS.DATAEFEITO AS DataEfeito";
  };
  // The comparison reference: the comparison date or the row's own date, the
  // day after admission when the admission is later.
  auto referencia = [](const std::string& data) {
    // With a comparison date of 01/01/2024 and admission on 10/03/2024 the reference is
    // 11/03/2024, so a salary recorded on the admission day is still found. Without that shift the
    // inner join on the comparison salary would find nothing and drop the contract. The CAST gives
    // the parameter a date type even when it is null.
    const std::string r = "COALESCE(CAST(:pDataComparacao AS DATE), " + data + ")";
    return "CASE WHEN FC.DATAADM > " + r + " THEN FC.DATAADM + 1 ELSE " + r + " END";
  };
  // The subquery always uses the alias X, so the same pattern can be joined several times in one
  // SELECT under different names for {A}.
  const std::string salario =
      " AND {A}.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSALARIO X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL {COND})";
  // The condition c holds operator and operand. "< FS.DATAINICIAL" gives the salary before the
  // changed one; since the join is an inner one, a contract's very first salary has no predecessor
  // and is not listed as a change.
  auto linhaSalario = [&](const std::string& a, const std::string& c) {
    return " JOIN FUNCSALARIO " + a + " ON " + a + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a +
           ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR" + StringReplace(StringReplace(salario, "{A}", a), "{COND}", c);
  };
  // The same search for class values, made separately for each class type: a teacher with two
  // types gets a previous value for each. FCP must stand earlier in the FROM clause, as the type
  // comes from it.
  auto aula = [&](const std::string& a, const std::string& c) {
    return " JOIN FUNCSALARIOPROF " + a + " ON " + a + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a +
           ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + a + ".CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA AND " + a +
           ".DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSALARIOPROF X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA "
           "AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA AND "
           "X.DATAINICIAL " +
           c + ")";
  };
  // An always true condition, so that what follows can start with and. FORMACALCULO = 1 separates
  // the monthly SELECTs from the teacher ones. The unchanged SELECTs give the current value as
  // previous and comparison value too. A monthly contract is unchanged when no salary row starts
  // in the period; a teacher's class type also when the rows that do start only repeat the value
  // before them. A class value with no predecessor does not count as a change, because comparing
  // with null is never true.
  const std::string where = " WHERE (0 = 0) ";
  // 1. Monthly contracts with a change.
  std::string sql = colunas("FSA.VALORSAL", "FS.VALORSAL", "FSC.VALORSAL", "FS.PERCAUMENTO", "FS.COMPLSAL", 1,
                            "FS.CODIGOMOTIVO", "''") +
                    " FROM FUNCSALARIO FS JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
                    "FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR" +
                    linhaSalario("FSA", "< FS.DATAINICIAL") +
                    linhaSalario("FSC", "<= " + referencia("FS.DATAINICIAL")) +
                    comuns(":pDataEmissao", "FS.CODIGOMOTIVO") + where +
                    "and FC.FORMACALCULO = 1 and FS.DATAINICIAL between :pDataInicial and :pDataFinal " + cond;
  // 2. Monthly contracts without a change.
  if (semAumento)
    sql += " UNION " +
           colunas("FS.VALORSAL", "FS.VALORSAL", "FS.VALORSAL", "FS.PERCAUMENTO", "FS.COMPLSAL", 2, "FS.CODIGOMOTIVO",
                   "''") +
           " FROM FUNCCONTRATO FC" + linhaSalario("FS", "<= :pDataFinal") + comuns(":pDataFinal", "FS.CODIGOMOTIVO") +
           where +
           "and FC.FORMACALCULO = 1 and NOT EXISTS (SELECT 1 FROM FUNCSALARIO Y WHERE Y.CODIGOEMPRESA = "
           "FC.CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND Y.DATAINICIAL BETWEEN :pDataInicial AND "
           ":pDataFinal) " +
           cond;
  // 3. Teachers with a change of their class value.
  const std::string prof =
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FCP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FCP.CODIGOFUNCCONTR";
  // Supplies the description of the class type, which also keeps the lines of a teacher with
  // several types apart.
  const std::string tipoAula =
      " JOIN PROFTIPOAULA PTA ON PTA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND PTA.CODIGOPROFTIPOAULA = "
      "FCP.CODIGOPROFTIPOAULA";
  // The class value must start on the same day as a salary row of the period and differ from the
  // previous one. The percentage relates the difference to the current value: from 40 to 50 gives
  // (1 - 40 / 50) * 100 = 20, and from 0 to 50 gives 100. Testing both values first keeps the
  // division away from 0. When a comparison date is given, the row loop replaces this figure.
  sql += " UNION " +
         colunas("FSPA.VALORAULA", "FSP.VALORAULA", "FSPC.VALORAULA",
                 "CASE WHEN FSPA.VALORAULA = 0 AND FSP.VALORAULA > 0 THEN 100 WHEN FSPA.VALORAULA > 0 AND FSP.VALORAULA "
                 "> 0 THEN (1 - FSPA.VALORAULA / FSP.VALORAULA) * 100 ELSE 0 END",
                 "0", 1, "FCP.CODIGOMOTIVO", "PTA.DESCRPROFTIPOAULA") +
         " FROM FUNCCONTRATOPROF FCP" + prof +
         " JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
         "FS.DATAINICIAL BETWEEN :pDataInicial AND :pDataFinal JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = "
         "FS.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FS.DATAINICIAL AND "
         "FSP.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA" +
         aula("FSPA", "< FS.DATAINICIAL") + aula("FSPC", "<= " + referencia("FSP.DATAINICIAL")) + tipoAula +
         comuns(":pDataEmissao", "FCP.CODIGOMOTIVO") + where +
         "and FC.FORMACALCULO <> 1 and FSPA.VALORAULA <> FSP.VALORAULA " + condProf;
  // 4. Teachers without a change.
  if (semAumento)
    sql += " UNION " +
           colunas("FSP.VALORAULA", "FSP.VALORAULA", "FSP.VALORAULA", "0", "0", 2, "FCP.CODIGOMOTIVO",
                   "PTA.DESCRPROFTIPOAULA") +
           " FROM FUNCCONTRATOPROF FCP" + prof + linhaSalario("FS", "<= :pDataFinal") +
           " JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = "
           "FS.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FS.DATAINICIAL AND FSP.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA" +
           tipoAula + comuns(":pDataFinal", "FCP.CODIGOMOTIVO") + where +
           "and FC.FORMACALCULO <> 1 and NOT EXISTS (SELECT 1 FROM FUNCSALARIOPROF Y WHERE Y.CODIGOEMPRESA = "
           "FC.CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND Y.CODIGOPROFTIPOAULA = "
           "FCP.CODIGOPROFTIPOAULA AND Y.DATAINICIAL BETWEEN :pDataInicial AND :pDataFinal AND Y.VALORAULA <> "
           "(SELECT Z.VALORAULA FROM FUNCSALARIOPROF Z WHERE Z.CODIGOEMPRESA = Y.CODIGOEMPRESA AND Z.CODIGOFUNCCONTR = "
           "Y.CODIGOFUNCCONTR AND Z.CODIGOPROFTIPOAULA = Y.CODIGOPROFTIPOAULA AND Z.DATAINICIAL = (SELECT "
           "MAX(W.DATAINICIAL) FROM FUNCSALARIOPROF W WHERE W.CODIGOEMPRESA = Y.CODIGOEMPRESA AND W.CODIGOFUNCCONTR = "
           "Y.CODIGOFUNCCONTR AND W.CODIGOPROFTIPOAULA = Y.CODIGOPROFTIPOAULA AND W.DATAINICIAL < Y.DATAINICIAL))) " +
           condProf;
  // The numbers are column positions in colunas: 9 is the organisation code, 23 the changed or
  // unchanged mark, 24 the class type, 1 the company and 3 the establishment.
  std::string ordem = StrToIntDef(Trim(Param("pGrupo")), 1) == 3 ? " order by 9, 23" : " order by 24, 1, 3";
  // Adds the order within the group, again by position: 5 contract, 6 employee name, 20 job
  // description, 7 admission, 15 current salary. Grouping 3 with order 2 gives " order by 9, 23,
  // 6". Any other choice adds no further key.
  switch (StrToIntDef(Trim(Param("pOrdenar")), 0)) {
    case 1: ordem += ", 5"; break;
    case 2: ordem += ", 6"; break;
    case 3: ordem += ", 20"; break;
    case 4: ordem += ", 7"; break;
    case 5: ordem += ", 15"; break;
    default: break;
  }
  // Bound by name, since the names recur throughout the SELECTs and two of these are optional.
  TParams params;
  params.Add("pDataInicial", ftDate).SetValue(Variant::FromDate(dataInicial));
  params.Add("pDataFinal", ftDate).SetValue(Variant::FromDate(dataFinal));
  // The null makes the COALESCE in referencia fall back to the row's own date.
  params.Add("pDataComparacao", ftDate).SetValue(comComparacao ? Variant::FromDate(dataComparacao) : Variant::Null());
  params.Add("pDataEmissao", ftDate).SetValue(Variant::FromDate(dataEmissao));
  auto dados = ExecutarSQL(sql + ordem, params);

  for (dados->First(); !dados->Eof(); dados->Next()) {
    d.Append();
    // Columns without a field of the same name are skipped. This applies to the reason's code and
    // description, so the description has to be taken from the query below.
    for (int i = 0; i < dados->FieldCount(); ++i)
      if (TField* campo = d.FindField(dados->Fields(i)->FieldName())) campo->SetValue(dados->Fields(i)->AsVariant());
    // Choice 2 prints the reason for the change, choice 1 or blank the salary type as text; any
    // other value leaves the field empty.
    if (imprimir == 2)
      d.FieldByName("DescrTipoSalario")->SetValue(dados->FieldByName("DESCRMOTIVO")->AsVariant());
    else if (imprimir == 1)
      d.FieldByName("DescrTipoSalario")->SetAsString(dados->FieldByName("TIPOSALARIO")->AsString());
    // Only changed rows are recalculated, against the salary at the comparison date; unchanged
    // ones keep the query's percentage. Both operands are read from the new row, so this must
    // follow the copy.
    if (dados->FieldByName("TIPOSALARIOALTERADOS")->AsInteger() == 1 && comComparacao)
      d.FieldByName("PerAumento")
          ->SetAsFloat(CalcularPercentualAumento(d.FieldByName("ValorSalAtual")->AsFloat(),
                                                 d.FieldByName("ValorSalComparacao")->AsFloat()));
    // Without a comparison date the query compares at the row's own date, which normally finds the
    // current salary itself. The previous salary is shown instead; for unchanged rows the two are
    // equal.
    if (!comComparacao) d.FieldByName("ValorSalComparacao")->SetAsFloat(d.FieldByName("ValorSalAnterior")->AsFloat());
    d.Post();
  }
}

PL_REGISTER_CLASS(TnMoxDPSalarioAlterado);

}  // namespace recordsdesk
