/*
 * Issues numbered cheques for payees whose payment mode is 2, or runs the cheque deletion over a
 * number range of the same account. MontarSQL joins one SELECT per chosen payment source into a
 * UNION ALL with nine columns in a fixed order. Executar checks the account, runs that query,
 * makes sure the whole number range is free and then inserts one cheque per row. The TIPO column
 * carries the kind of payee from the query to the insert, where it decides which payee codes are
 * filled.
 */
#include "wagebase/salarypayment/nmoxOChequeGer.h"

#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"

namespace {

using pl::FilterInterval;

// An empty choice selects every source; otherwise the digit may stand anywhere in the text, so
// "13" selects sources 1 and 3 only.
bool Selecionado(const std::string& gerarValor, char k) {
  return gerarValor.empty() || gerarValor.find(k) != std::string::npos;
}

// The location of the contract (alias A) at the latest transfer on or before
// `data`.
std::string LocalEm(const std::string& a, const std::string& data) {
  // With transfers on 1 March and 10 April, a date of 5 April picks the March row, and a transfer
  // on the very day counts. This is an inner join, so a contract with no transfer up to the date
  // drops out of the result.
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2"
         " WHERE FL2.CODIGOEMPRESA = " +
         a + ".CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FL2.DATATRANSF <= " + data + ")";
}

// Fills columns 5 to 8 of the union for an employee. The zeros hold the places of the beneficiary
// and third-party codes, and the casts give these columns the same types in each part. TIPO 1
// marks the row as an employee's.
const char* kColunasFunc =
    "CAST(0 AS NUMERIC(2)) AS CODIGOBENEF, CAST(0 AS NUMERIC(4)) AS CODIGOTERC, CAST(1 AS INTEGER) AS TIPO, "
    "CAST(FP.NOMEFUNC AS VARCHAR(100)) AS NOME, ";
// Fills columns 4 to 9 of a pension row: it keeps the employee's contract code, adds the
// beneficiary's code and name, and marks the row as TIPO 2. The amount comes from the pension
// calculation, not from an event.
const char* kColunasPensao =
    "PJ.CODIGOFUNCCONTR, PJ.CODIGOBENEF, CAST(0 AS NUMERIC(4)) AS CODIGOTERC, CAST(2 AS INTEGER) AS TIPO, "
    "CAST(PJ.NOMEBENEF AS VARCHAR(100)) AS NOME, CAST(CP.VALORPENSAO AS NUMERIC(18,2)) AS VALOREVENTO";

}  // namespace

// Returns the query text with named parameters still to be bound, or an empty string when no
// source is selected. Each part must give its columns in the same order: company, establishment,
// organ, contract, beneficiary, third party, TIPO, name, amount. The ORDER BY works by those
// positions, so a column added or moved in one part has to be added or moved in all of them.
std::string TmoxOChequeGer::MontarSQL(bool _APensaoJud, const std::string& _AGerarValor,
                                      const std::string& _ACodigoFuncContr, const std::string& _ACodigoTerc,
                                      const std::string& _AClassifOrgan, int _Ordenar, int _ACodigoPerCalculo,
                                      const std::string& _AEstabs, int _AQualBanco) {
  // Trimmed first, so that a filter of blanks counts as no filter.
  const std::string organ = pl::Trim(_AClassifOrgan), estabs = pl::Trim(_AEstabs);
  auto orgao = [&](const char* col) { return organ.empty() ? "" : FilterInterval(col, organ, pl::tiString); };
  auto estab = [&](const char* col) {
    return estabs.empty() ? "" : FilterInterval(col, estabs, pl::tiNumeric, 1, true);
  };
  // With 1, only payees whose own bank equals :PCODIGOBANCO remain, which Executar binds to the
  // bank of the paying account; other values leave the bank open.
  auto banco = [&](const char* col) {
    return _AQualBanco == 1 ? std::string(" AND ") + col + " = :PCODIGOBANCO" : std::string();
  };
  // Code 0 means every period. The condition names FPC, so it can only be added to the parts that
  // join FUNCPERCALCULO, the two of source 1.
  const std::string periodo = _ACodigoPerCalculo != 0 ? " AND FPC.CODIGOPERCALCULO = :PCODIGOPERCALCULO" : "";
  const std::string datas = " BETWEEN :PDATAINICIAL AND :PDATAFINAL";
  auto pensao = [&](const char* col) {  // PJ and CP of every pension part
    return std::string(" FROM PENSAOJUD PJ JOIN CALCULOPENSAO CP ON CP.CODIGOEMPRESA = PJ.CODIGOEMPRESA") +
           " AND CP.CODIGOFUNCCONTR = PJ.CODIGOFUNCCONTR AND CP.CODIGOBENEF = PJ.CODIGOBENEF" + col;
  };
  // Shared WHERE of the pension parts. It uses the alias FL, so each part must join FUNCLOCAL
  // before it. Payment mode and bank are tested on the beneficiary, not on the employee, who may
  // be paid in another way.
  auto condPensao = [&] {
    return " WHERE PJ.CODIGOEMPRESA = :PCODIGOEMPRESA" +
           FilterInterval("PJ.CODIGOFUNCCONTR", _ACodigoFuncContr) + orgao("FL.CLASSIFORGAN") +
           " AND PJ.MODOPGTO = 2" + banco("PJ.CODIGOBANCO") + " AND CP.DATAPGTO" + datas +
           estab("FL.CODIGOESTAB") + " AND CP.VALORPENSAO > 0";
  };

  std::vector<std::string> partes;
  if (Selecionado(_AGerarValor, '1')) {
    // Payroll: the location is the one recorded on the calculation period (DATALOCAL), not one
    // looked up by date. Only positive amounts of event 5020 give a row.
    partes.push_back("SELECT F.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, F.CODIGOFUNCCONTR, " +
                     std::string(kColunasFunc) +
                     "CAST(CE.VALOREVENTO AS NUMERIC(18,2)) AS VALOREVENTO"
                     " FROM FUNCCONTRATO F JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
                     " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
                     "FPC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
                     " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
                     "FPC.CODIGOFUNCCONTR"
                     " AND FL.DATATRANSF = FPC.DATALOCAL"
                     " JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO "
                     "= FPC.CODIGOPERCALCULO"
                     " AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
                     " WHERE F.CODIGOEMPRESA = :PCODIGOEMPRESA" +
                     FilterInterval("F.CODIGOFUNCCONTR", _ACodigoFuncContr) + orgao("FL.CLASSIFORGAN") +
                     " AND F.MODOPGTO = 2" + banco("F.CODIGOBANCO") + " AND FPC.DATAPGTOFOLHA" + datas +
                     estab("FL.CODIGOESTAB") + " AND CE.CODIGOEVENTO = 5020 AND CE.VALOREVENTO > 0" +
                     periodo);
    // Pensions follow their source: they are added only when source 1 is selected too. The null
    // DATAINICIALFERIAS keeps vacation pensions out of this part, as those are read under source
    // 2.
    if (_APensaoJud)
      partes.push_back(
          "SELECT CP.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, " + std::string(kColunasPensao) +
          pensao("") +
          " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CP.CODIGOEMPRESA"
          " AND FPC.CODIGOPERCALCULO = CP.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR"
          " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA"
          " AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND FL.DATATRANSF = FPC.DATALOCAL" +
          condPensao() + " AND CP.DATAINICIALFERIAS IS NULL" + periodo);
  }
  if (Selecionado(_AGerarValor, '2')) {
    // Vacation: the location is the one valid on the first day of the vacation, while the date
    // interval applies to the receipt's payment date. The event join includes SEQRECIBOFERIAS, so
    // that receipts sharing the same dates do not take each other's events.
    partes.push_back("SELECT F.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, F.CODIGOFUNCCONTR, " +
                     std::string(kColunasFunc) +
                     "CAST(FE.VALOREVENTO AS NUMERIC(18,2)) AS VALOREVENTO"
                     " FROM RECIBOFERIAS RF JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = RF.CODIGOEMPRESA"
                     " AND F.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR"
                     " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA" +
                     LocalEm("F", "RF.DATAINICIALFERIAS") +
                     " JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = RF.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = "
                     "RF.CODIGOFUNCCONTR"
                     " AND FE.DATAINICIAL = RF.DATAINICIAL AND FE.DATAINICIALFERIAS = RF.DATAINICIALFERIAS"
                     " AND FE.SEQRECIBOFERIAS = RF.SEQRECIBOFERIAS"
                     " WHERE RF.CODIGOEMPRESA = :PCODIGOEMPRESA" +
                     FilterInterval("RF.CODIGOFUNCCONTR", _ACodigoFuncContr) + orgao("FL.CLASSIFORGAN") +
                     " AND RF.DATAPGTO" + datas + " AND F.MODOPGTO = 2" + banco("F.CODIGOBANCO") +
                     estab("FL.CODIGOESTAB") + " AND FE.CODIGOEVENTO = 5020 AND FE.VALOREVENTO > 0");
    // The equality on DATAINICIALFERIAS drops pension rows where it is null, so payroll and
    // termination pensions cannot appear here.
    if (_APensaoJud)
      partes.push_back(
          "SELECT PJ.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, " + std::string(kColunasPensao) +
          pensao("") +
          " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = CP.CODIGOEMPRESA"
          " AND RF.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND RF.DATAINICIAL = CP.DATAINICIAL"
          " AND RF.DATAINICIALFERIAS = CP.DATAINICIALFERIAS AND RF.SEQRECIBOFERIAS = CP.SEQRECIBOFERIAS" +
          LocalEm("RF", "RF.DATAINICIALFERIAS") + condPensao());
  }
  if (Selecionado(_AGerarValor, '3')) {
    // Termination: the location is taken at the termination date and the interval applies to
    // DATAPGTORESC. Matching COMPLEMENTAR pairs each termination row with its own events only.
    partes.push_back("SELECT F.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, F.CODIGOFUNCCONTR, " +
                     std::string(kColunasFunc) +
                     "CAST(RE.VALOREVENTO AS NUMERIC(18,2)) AS VALOREVENTO"
                     " FROM RESCISAO R JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA"
                     " AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
                     " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA" +
                     LocalEm("F", "R.DATARESC") +
                     " JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = "
                     "R.CODIGOFUNCCONTR"
                     " AND RE.COMPLEMENTAR = R.COMPLEMENTAR"
                     " WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA" +
                     FilterInterval("R.CODIGOFUNCCONTR", _ACodigoFuncContr) + orgao("FL.CLASSIFORGAN") +
                     " AND R.DATAPGTORESC" + datas + " AND F.MODOPGTO = 2" + banco("F.CODIGOBANCO") +
                     estab("FL.CODIGOESTAB") + " AND RE.CODIGOEVENTO = 5020 AND RE.VALOREVENTO > 0");
    // COMPLEMENTAR ties the pension to its own termination row, and the null DATAINICIALFERIAS
    // again leaves vacation pensions to source 2.
    if (_APensaoJud)
      partes.push_back("SELECT PJ.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, " +
                       std::string(kColunasPensao) + pensao("") +
                       " JOIN RESCISAO R ON R.CODIGOEMPRESA = CP.CODIGOEMPRESA"
                       " AND R.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND R.COMPLEMENTAR = CP.COMPLEMENTAR" +
                       LocalEm("R", "R.DATARESC") + condPensao() + " AND CP.DATAINICIALFERIAS IS NULL");
  }
  if (Selecionado(_AGerarValor, '4')) {
    // Each term is the payment's sum of its service rows of those codes, an
    // absent row counting as 0.
    auto soma = [](const char* cond, const char* nome) {
      return std::string("SUM(CASE WHEN S.CODIGOSERVICO ") + cond +
             " THEN COALESCE(S.VALOR, 0) ELSE 0 END) AS " + nome;
    };
    // Summed per payment before the join, so each payment meets at most one row of totals and its
    // services do not multiply it.
    const std::string servicos = "SELECT S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ, " +
                                 soma("BETWEEN 9000 AND 9013", "VB") + ", " + soma("= 9051", "IRR") + ", " +
                                 soma("= 9063", "ISS") + ", " + soma("= 9069", "DINSS") + ", " +
                                 soma("IN (9050, 9064, 9065)", "INSS") + ", " + soma("= 9053", "PJUD") +
                                 ", " + soma("= 9052", "ODESC") +
                                 " FROM TERCEIROPGTOSERVICO S WHERE S.CODIGOEMPRESA = :PCODIGOEMPRESA"
                                 " GROUP BY S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ";
    // The amount is the gross less the deductions: VB 1000, ISS 30, IRR 50 and INSS 110 give 810.
    // The LEFT JOIN yields nulls for a payment without services, which COALESCE turns into 0.
    // Grouping leaves out COMPET and SEQ, so several payments to one third party in the same
    // establishment and organ become a single cheque.
    partes.push_back(
        "SELECT TP.CODIGOEMPRESA, TP.CODIGOESTAB, TP.CLASSIFORGAN, CAST(0 AS NUMERIC(6)) AS CODIGOFUNCCONTR,"
        " CAST(0 AS NUMERIC(2)) AS CODIGOBENEF, TP.CODIGOTERC, CAST(3 AS INTEGER) AS TIPO,"
        " CAST(T.NOMETERC AS VARCHAR(100)) AS NOME,"
        " CAST(SUM(COALESCE(SV.VB, 0) - COALESCE(SV.ISS, 0) - COALESCE(SV.ODESC, 0) - COALESCE(SV.PJUD, 0)"
        " - COALESCE(SV.DINSS, 0) - COALESCE(SV.IRR, 0) - COALESCE(SV.INSS, 0)) AS NUMERIC(18,2)) AS "
        "VALOREVENTO"
        " FROM TERCEIROPGTO TP LEFT JOIN (" +
        servicos +
        ") SV ON SV.CODIGOEMPRESA = TP.CODIGOEMPRESA AND SV.CODIGOTERC = TP.CODIGOTERC AND SV.COMPET = "
        "TP.COMPET"
        " AND SV.SEQ = TP.SEQ"
        " JOIN TERCEIROBANCO TB ON TB.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TB.CODIGOTERC = TP.CODIGOTERC"
        " JOIN TERCEIRO T ON T.CODIGOTERC = TB.CODIGOTERC"
        " WHERE TP.CODIGOEMPRESA = :PCODIGOEMPRESA" +
        FilterInterval("TP.CODIGOTERC", _ACodigoTerc) + orgao("TP.CLASSIFORGAN") + " AND TP.DATAPGTO" +
        datas + estab("TP.CODIGOESTAB") + " AND TB.MODOPGTO = 2" + banco("TB.CODIGOBANCO") +
        " GROUP BY TP.CODIGOEMPRESA, TP.CODIGOESTAB, TP.CLASSIFORGAN, TP.CODIGOTERC, T.NOMETERC"
        " HAVING SUM(COALESCE(SV.VB, 0) - COALESCE(SV.ISS, 0) - COALESCE(SV.ODESC, 0)) > 0");
  }
  // Reached when the choice holds none of the digits 1 to 4; Executar then stops without a cheque.
  if (partes.empty()) return {};
  std::string sql;
  // UNION ALL keeps rows that are equal in every column; a plain UNION would merge them and lose a
  // cheque.
  for (const auto& p : partes) sql += (sql.empty() ? "" : " UNION ALL ") + p;
  // Positions are used because the columns come from different tables in each part: 2 is the
  // establishment, 3 the organ, 4 the contract and 8 the name. The order also decides which payee
  // gets which cheque number; with another value the numbers follow whatever order the database
  // returns.
  switch (_Ordenar) {
    case 1:
      sql += " ORDER BY 1, 2";
      break;
    case 2:
      sql += " ORDER BY 1, 2, 8";
      break;
    case 3:
      sql += " ORDER BY 1, 2, 4";
      break;
    case 4:
      sql += " ORDER BY 1, 2, 3, 4";
      break;
    case 5:
      sql += " ORDER BY 1, 2, 3, 8";
      break;
    default:
      break;
  }
  return sql;
}

// Works in one of two modes chosen by _AOpcaoCheque, both only after the account is found.
// Generation numbers the cheques upwards from _ANumeroCheque, while _ANumeroChequeIni and
// _ANumeroChequeFin serve only the other mode. Having no payee to pay is not an error: it returns
// quietly.
void TmoxOChequeGer::Executar(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoBanco, int _AAgenciaEmpresa,
                              int _ANumeroConta, int _ANumeroCheque, bool _APensaoJud,
                              const std::string& _AGerarValor, pl::TDateTime _ADataGerac,
                              pl::TDateTime _ADataInicial, pl::TDateTime _ADataFinal,
                              const std::string& _ACodigoFuncContr, const std::string& _ACodigoTerc,
                              const std::string& _AClassifOrgan, int _Ordenar, int _ANumeroChequeIni,
                              int _ANumeroChequeFin, int _AOpcaoCheque, int _ACodigoPerCalculo,
                              const std::string& _AEstabs, int _AQualBanco) {
  {
    auto conta =
        pl::ExecutarSQL("EstabAgencia01", pl::VarArrayOf({_ACodigoEmpresa, _ACodigoEstab, _ACodigoBanco,
                                                          _AAgenciaEmpresa, std::to_string(_ANumeroConta)}));
    if (conta->Eof()) throw pl::Exception("Agência/Conta da Empresa não encontradas");
  }
  // The account followed by a first and last cheque number. ChequeDel and Cheque01 both take their
  // values by position from here, so a change of order affects both.
  const auto chaveConta = [&](int ini, int fim) {
    return pl::VarArrayOf(
        {_ACodigoEmpresa, _ACodigoEstab, _ACodigoBanco, _AAgenciaEmpresa, _ANumeroConta, ini, fim});
  };
  // Only option 1 generates; any other value takes this branch and returns before the payees are
  // queried.
  if (_AOpcaoCheque != 1) {
    pl::ExecutarSQLDireto("ChequeDel", chaveConta(_ANumeroChequeIni, _ANumeroChequeFin));
    return;
  }

  const std::string sql = MontarSQL(_APensaoJud, _AGerarValor, _ACodigoFuncContr, _ACodigoTerc,
                                    _AClassifOrgan, _Ordenar, _ACodigoPerCalculo, _AEstabs, _AQualBanco);
  if (sql.empty()) return;
  pl::TParams params;
  // The same five parameters are bound whatever parts were chosen, and the names must match those
  // written in MontarSQL.
  params.Add("PCODIGOEMPRESA").SetAsInteger(_ACodigoEmpresa);
  params.Add("PCODIGOBANCO").SetAsInteger(_ACodigoBanco);
  params.Add("PDATAINICIAL").SetAsDate(_ADataInicial);
  params.Add("PDATAFINAL").SetAsDate(_ADataFinal);
  params.Add("PCODIGOPERCALCULO").SetAsInteger(_ACodigoPerCalculo);
  auto ds = pl::ExecutarSQL(sql, params);
  // The count is needed before the first insert, because it fixes the last number to be checked.
  const int total = ds->RecordCount();
  if (total == 0) return;

  // A number already used on the account would lose its payee's cheque:
  // refuse the whole run instead.
  {
    // The range includes both ends: 3 payees starting at 100 need 100 to 102, hence the minus 1. A
    // row with a null first field counts as no clash, as does an empty result.
    auto usado = pl::ExecutarSQL("Cheque01", chaveConta(_ANumeroCheque, _ANumeroCheque + total - 1));
    if (!usado->Eof() && !usado->Fields(0)->IsNull())
      throw pl::Exception("O cheque nº " + std::to_string(usado->Fields(0)->AsInteger()) +
                          " já existe para a Agência/Conta da Empresa; nenhum cheque foi gerado (" +
                          std::to_string(total) + " cheques a partir do nº " +
                          std::to_string(_ANumeroCheque) + ").");
  }

  // One insert statement serves the whole loop, so its parameters keep their values from one row
  // to the next unless they are set again.
  auto ins = pl::GerarDBModelClientDataSet("ChequeIns");
  auto& p = ins->Params();
  int numero = _ANumeroCheque;
  // The number advances together with the row, so the cheques are consecutive and stay inside the
  // range checked above.
  for (ds->First(); !ds->Eof(); ds->Next(), ++numero) {
    const int tipo = ds->FieldByName("TIPO")->AsInteger();
    p.ParamByName("CODIGOEMPRESA").SetAsInteger(_ACodigoEmpresa);
    p.ParamByName("CODIGOESTAB").SetAsInteger(_ACodigoEstab);
    p.ParamByName("CODIGOBANCO").SetAsInteger(_ACodigoBanco);
    p.ParamByName("NUMEROAGENCIA").SetAsInteger(_AAgenciaEmpresa);
    p.ParamByName("NUMEROCONTA").SetAsInteger(_ANumeroConta);
    p.ParamByName("NUMEROCHEQUE").SetAsInteger(numero);
    p.ParamByName("VALORCHEQUE").SetAsFloat(ds->FieldByName("VALOREVENTO")->AsFloat());
    p.ParamByName("DATAEMISSAO").SetAsDateTime(_ADataGerac);
    p.ParamByName("NOMINAL").SetAsString(ds->FieldByName("NOME")->AsString());
    p.ParamByName("ORIGEMDADO").SetAsInteger(1);
    p.ParamByName("CLASSIFORGAN").SetAsString(ds->FieldByName("CLASSIFORGAN")->AsString());
    // Cleared for each row because the parameters are reused: without this, a third party's cheque
    // after a pension cheque would still carry the previous employee and beneficiary.
    p.ParamByName("CODIGOFUNCCONTR").Clear();
    p.ParamByName("CODIGOTERC").Clear();
    p.ParamByName("CODIGOBENEF").Clear();
    // A pension cheque (TIPO 2) keeps the employee's contract as well as the beneficiary, since
    // the beneficiary code is used together with the contract.
    if (tipo == 1 || tipo == 2)
      p.ParamByName("CODIGOFUNCCONTR").SetAsInteger(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
    if (tipo == 2) p.ParamByName("CODIGOBENEF").SetAsInteger(ds->FieldByName("CODIGOBENEF")->AsInteger());
    // The zero placeholders of the query are not copied: a code that does not apply to the TIPO
    // stays null in the insert.
    if (tipo == 3) p.ParamByName("CODIGOTERC").SetAsInteger(ds->FieldByName("CODIGOTERC")->AsInteger());
    ins->Execute();
  }
}
