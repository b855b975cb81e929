/*
 * Adds up a month's Simples totals per establishment in two groups, told apart by the first
 * character of the operation's classification, and stores them in GPSRECEITASIMPLES. Executar
 * first reads the sums and the keys the table already holds for the month, then inserts,
 * overwrites or leaves each establishment's row, all within one transaction. On the form, choosing
 * a processing group empties and disables the company, so the two are not combined there.
 */
#include "staffdesk/declarations/others/nMoxDPGpsReceitaSimples.h"

#include <set>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/declarations/DeclaracaoTela.h"

namespace staffdesk {

using pl::Variant;

namespace {

// Origin of the rows this screen writes: "1 - Importação".
constexpr int kOrigemImportacao = 1;

// Rows of TIPO 2 are subtracted: 1000 of another type and 200 of type 2 give 800. Classifications
// starting with 1, 2, 3 or 5 go to the first sum, those with 4 to the second, and others to
// neither. As the sums are subqueries, an establishment without totals still returns a row, with
// nulls. The closing 1 = 1 lets the company filter be appended as a further condition.
const char* const kSQLReceita =
    "SELECT E.CODIGOEMPRESA, E.CODIGOESTAB,"
    " (SELECT SUM(CASE WHEN T.TIPO = 2 THEN -T.VALORTOTAL ELSE T.VALORTOTAL END) FROM TOTALSSIMPLESFEDERALDET T"
    "   JOIN OPERACAOFIS O ON O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS"
    "  WHERE T.CODIGOEMPRESA = E.CODIGOEMPRESA AND T.CODIGOESTAB = E.CODIGOESTAB"
    "    AND T.DATATOTAL BETWEEN :pdataini AND :pdatafim AND SUBSTRING(O.CLASSIFOPERACAOFIS FROM 1 FOR 1) IN "
    "('1', '2', '3', '5')) AS ANEXOOUTROS,"
    " (SELECT SUM(CASE WHEN T.TIPO = 2 THEN -T.VALORTOTAL ELSE T.VALORTOTAL END) FROM TOTALSSIMPLESFEDERALDET T"
    "   JOIN OPERACAOFIS O ON O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS"
    "  WHERE T.CODIGOEMPRESA = E.CODIGOEMPRESA AND T.CODIGOESTAB = E.CODIGOESTAB"
    "    AND T.DATATOTAL BETWEEN :pdataini AND :pdatafim AND SUBSTRING(O.CLASSIFOPERACAOFIS FROM 1 FOR 1) = '4')"
    " AS ANEXOS"
    " FROM ESTAB E WHERE 1 = 1";

// Executar passes the values in the order of this VALUES list, so a new column has to be added in
// both places.
const char* const kSQLInsert =
    "insert into GPSRECEITASIMPLES (  CODIGOEMPRESA , CODIGOESTAB , COMPET , RECEITAANEXOOUTRAS , RECEITAANEXOIV , "
    "DATAHORA , ORIGEMDADO , CODIGOUSUARIO ) values ( :pCODIGOEMPRESA , :pCODIGOESTAB , :pCOMPET , "
    ":pRECEITAANEXOOUTRAS , :pRECEITAANEXOIV , :pDATAHORA , :pORIGEMDADO , :pCODIGOUSUARIO )";
// The key columns come last here, while the insert has them first; the two value lists in Executar
// differ for that reason.
const char* const kSQLUpdate =
    "update GPSRECEITASIMPLES set  RECEITAANEXOOUTRAS = :pRECEITAANEXOOUTRAS , RECEITAANEXOIV = :pRECEITAANEXOIV , "
    "DATAHORA = :pDATAHORA , ORIGEMDADO = :pORIGEMDADO , CODIGOUSUARIO = :pCODIGOUSUARIO where CODIGOEMPRESA = "
    ":pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and COMPET = :pCOMPET ";

// A null sum, meaning no totals in the month, counts as zero, so the establishment gets a row with
// 0 and is not left out.
double Soma(const pl::TField& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

// Overwriting starts at "0", so rows already stored are kept unless the user chooses otherwise.
const pl::ParamItemDef TnMoxDPGpsReceitaSimples::Form[] = {
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Código da Empresa", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pSobEscrever", .Caption = "Sobrescrever Registros", .Dicionario = "DICSIMNAO", .Value = "0"},
};

void TnMoxDPGpsReceitaSimples::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Integração Receitas Simples Concomitante");
  a.MenuIndex = 50;
}

std::span<const pl::ParamItemDef> TnMoxDPGpsReceitaSimples::FormParams() const { return Form; }

void TnMoxDPGpsReceitaSimples::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The rows are written in the run's own transaction.
  SetNaoCriarTrans(true);
}

void TnMoxDPGpsReceitaSimples::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamChange(item);
  // Other items do not affect the company field. When the group is blanked again, the company is
  // enabled but stays empty, as its former value was erased.
  if (!pl::SameText(item.Alias, "CodigoGrupoProc")) return;
  const bool semGrupo = pl::Trim(Param("CodigoGrupoProc")).empty();
  if (!semGrupo) Item("CodigoEmpresa").SetValue("");
  EdEnabledField("CodigoEmpresa", semGrupo);
}

void TnMoxDPGpsReceitaSimples::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Whatever day was given, the month's first day is used, both as the start of the range and as
  // the COMPET value stored and searched for. A day in the middle of April gives the range from
  // the 1st to the 30th.
  const pl::TDateTime compet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
  const pl::TDateTime dataFinal = pl::DateOf(pl::EndOfTheMonth(compet));
  const bool sobrescreve = pl::Trim(Param("pSobEscrever")) == "1";
  const std::string empresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0),
                                                        pl::Trim(Param("CodigoEmpresa")), true);
  const std::string filtro = pl::FilterInterval("E.CODIGOEMPRESA", empresas);
  auto curReceita = pl::ExecutarSQL(std::string(kSQLReceita) + filtro + " ORDER BY E.CODIGOEMPRESA, E.CODIGOESTAB",
                                    Variant({Variant(compet), Variant(dataFinal)}));
  // This reads the month's rows for all companies, not just the chosen ones; the extra keys do no
  // more than sit in the set.
  auto curExistentes = pl::ExecutarSQL(
      " select codigoempresa  ,codigoestab  ,compet  ,receitaanexooutras  ,receitaanexoiv  ,datahora  ,origemdado  "
      ",codigousuario   from gpsreceitasimples where compet = :COMPET order by 1,2,3",
      Variant(compet));
  // Holds company and establishment; the month need not be part of the key because the query has
  // already fixed it.
  std::set<std::pair<int, int>> existentes;
  for (curExistentes->First(); !curExistentes->Eof(); curExistentes->Next())
    existentes.emplace(curExistentes->Fields(0)->AsInteger(), curExistentes->Fields(1)->AsInteger());

  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(curReceita->RecordCount(), "Inserindo Receita Simples...");
  // Without a connection module the rows are stored with user 0.
  const int usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
  try {
    // The commit stands after the loop, so an error in any row leaves the block before reaching
    // it.
    TnTransacaoDeclaracao transacao;
    for (curReceita->First(); !curReceita->Eof(); curReceita->Next()) {
      // Fields are read by position, following the select list of kSQLReceita: company,
      // establishment, other annexes, annex IV.
      const int empresa = curReceita->Fields(0)->AsInteger();
      const int estab = curReceita->Fields(1)->AsInteger();
      const Variant outras(Soma(*curReceita->Fields(2)));
      const Variant anexoIV(Soma(*curReceita->Fields(3)));
      const Variant agora(pl::Now());
      // A new key is inserted; a known one is updated when overwriting was chosen and otherwise
      // left untouched, including its date and user.
      if (!existentes.count({empresa, estab}))
        pl::ExecutarSQLDireto(kSQLInsert, Variant({Variant(empresa), Variant(estab), Variant(compet), outras, anexoIV,
                                                   agora, Variant(kOrigemImportacao), Variant(usuario)}));
      else if (sobrescreve)
        pl::ExecutarSQLDireto(kSQLUpdate, Variant({outras, anexoIV, agora, Variant(kOrigemImportacao),
                                                   Variant(usuario), Variant(empresa), Variant(estab), Variant(compet)}));
      // Advances for rows left untouched too, because the total was set from the number of rows
      // read.
      progresso.IncProgressoTotal();
    }
    transacao.Commit();
  } catch (...) {
    progresso.Esconder();
    throw;
  }
  progresso.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGpsReceitaSimples);
