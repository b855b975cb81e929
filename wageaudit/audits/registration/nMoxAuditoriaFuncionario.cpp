/*
 * Audits the registration of employees: documents without an issuer, SEFIP categories, street
 * types and driver exams. Each audit turns the selected companies into a filter, lets the SQL pick
 * out the offending rows and adds one finding per row. All but the driver exam audit also filter
 * by branch, using the contract's latest location up to pCompetFin. The key is the person code
 * where the data belong to the person, and the contract code where they belong to the contract.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

void TnMoxAuditoriaFuncionarioOrgaoEmissor::Executar(const pl::TParams& AParams) {
  // The branch condition is on FL, so a contract counts under the branch where it was located on
  // pCompetFin, not under earlier ones.
  const std::string filtro = Filtro("FC.CodigoEmpresa", Empresas(AParams), "FL.CodigoEstab", AParams);
  // condicao is pasted after "where FC.DataDem is null", so each one starts with its own "and".
  struct TDocumento {
    const char* condicao;
    const char* mensagem;
  };
  // The position in this table is also the check number passed to AddResultado, from 0 for the RG
  // to 4 for the passport. Inserting an entry in the middle would renumber those after it.
  static const TDocumento documentos[] = {
      {" and (FP.CodigoOrgaoEmissorRG is null and  FP.NumeroRG is not null) ",
       "Possui Número do RG, mas não foi informado o Órgão Emissor"},
      {" and (FP.CodigoOrgaoEmissorCNH is null and FP.CNHFunc is not null) ",
       "Possui Número do CNH, mas não foi informado o Órgão Emissor"},
      {" and (FP.CodigoOrgaoEmissorRIC is null and FP.RICNumero is not null) ",
       "Possui Número do RIC, mas não foi informado o Órgão Emissor"},
      {" and (FP.CodigoOrgaoEmissorRNE is null and FP.CartRNE is not null) ",
       "Possui Número do RNE, mas não foi informado o Órgão Emissor"},
      {" and (FP.CodigoOrgaoEmissorPasPort is null and FP.PassapNumero is not null) ",
       "Possui Número do Passaporte, mas não foi informado o Órgão Emissor"},
  };
  const pl::Variant dataBase = pl::Variant::FromDate(Data(AParams, "pCompetFin"));
  // All five queries run before the first finding.
  std::vector<std::unique_ptr<pl::TnClientDataSet>> cursores;
  // The cursors are stored in table order, which is what lets the loop below pair each with its
  // message. A contract with no location up to the date is not returned.
  for (const TDocumento& d : documentos)
    cursores.push_back(pl::ExecutarSQL(
        "Select FC.CodigoEmpresa, FC.CodigoFuncPessoa,  FC.CodigoFuncContr from FuncPessoa FP join FuncContrato FC "
        "on FC.CodigoFuncPessoa = FP.CodigoFuncPessoa join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and "
        "FL.CodigoFuncContr = FC.CodigoFuncContr and FL.DataTransf = (Select Max(FLa.DataTransf) from FuncLocal "
        "FLa where FLa.CodigoEmpresa = FL.CodigoEmpresa and FLa.CodigoFuncContr = FL.CodigoFuncContr and "
        "FLa.DataTransf <= :pDataBase) where FC.DataDem is null " +
            std::string(d.condicao) + filtro + " order by 1, 2, 3",
        dataBase));
  // The key is the person, since the document fields are on FuncPessoa. Someone with two contracts
  // in force appears once for each, under the same key.
  for (std::size_t g = 0; g < cursores.size(); ++g)
    for (pl::TnClientDataSet& ds = *cursores[g]; !ds.Eof(); ds.Next())
      AddResultado(Int(ds, "CODIGOEMPRESA"), static_cast<int>(g),
                   "Empresa: " + Str(ds, "CODIGOEMPRESA") + " Cadastro Geral: " + Str(ds, "CODIGOFUNCPESSOA") +
                       " Cadastro do Empregado: " + Str(ds, "CODIGOFUNCCONTR") + "  " + documentos[g].mensagem,
                   {pl::Variant(Int(ds, "CODIGOFUNCPESSOA"))});
}

// Contracts in force whose SEFIP category is not the one their contract type
// sets (a type without category sets none): the SEFIP declares the
// contract's.
void TnMoxAuditoriaFuncionarioCategoria::Executar(const pl::TParams& AParams) {
  const std::string filtro = Filtro("FC.CodigoEmpresa", Empresas(AParams), "FL.CodigoEstab", AParams);
  // A type category of null or 0 means there is nothing to compare with. The null test on
  // FC.Categoria is needed because in SQL null <> 1 is not true, and a contract without category
  // would otherwise go unreported. The inner join leaves out contracts whose type code has no row
  // in TipoContrato.
  auto ds = pl::ExecutarSQL(
      "Select FC.CodigoEmpresa, FC.CodigoFuncContr, FC.Categoria, TC.CodigoTipoContr, TC.DescrTipoContr, "
      "TC.Categoria as CategoriaTipo from FuncContrato FC join TipoContrato TC on TC.CodigoTipoContr = "
      "FC.CodigoTipoContr join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = "
      "FC.CodigoFuncContr and FL.DataTransf = (Select Max(FLa.DataTransf) from FuncLocal FLa where "
      "FLa.CodigoEmpresa = FL.CodigoEmpresa and FLa.CodigoFuncContr = FL.CodigoFuncContr and FLa.DataTransf <= "
      ":pDataBase) where FC.DataDem is null and TC.Categoria is not null and TC.Categoria <> 0 and "
      "(FC.Categoria is null or FC.Categoria <> TC.Categoria)" +
          filtro + " order by 1, 2",
      pl::Variant::FromDate(Data(AParams, "pCompetFin")));
  for (pl::TnClientDataSet& d = *ds; !d.Eof(); d.Next()) {
    // Categories are shown with two digits and a missing one as a word: contract 7 against type 1
    // reads "07 diferente da categoria 01", and an empty contract "vazia diferente da categoria
    // 01".
    auto cat = [&](const char* c) {
      const pl::TField* f = d.FieldByName(c);
      return f->IsNull() ? std::string("vazia") : pl::FormatFloat("00", f->AsInteger());
    };
    AddResultado(Int(d, "CODIGOEMPRESA"), 0,
                 "Empresa: " + Str(d, "CODIGOEMPRESA") + " Cadastro do Empregado: " + Str(d, "CODIGOFUNCCONTR") +
                     "  Categoria SEFIP " + cat("CATEGORIA") + " diferente da categoria " + cat("CATEGORIATIPO") +
                     " do tipo de contrato " + Str(d, "CODIGOTIPOCONTR") + " - " + pl::Trim(Str(d, "DESCRTIPOCONTR")),
                 {pl::Variant(Int(d, "CODIGOFUNCCONTR"))});
  }
}

// The candidates come from annotations, not from the address itself: the person must lack a street
// type and the contract must have an annotation named exactly 'Revisar Logradouro' dated in the
// range. Renaming that annotation type would leave this audit without results. Dismissed contracts
// are included, as DATADEM is not tested.
void TnMoxAuditoriaHistoricoTipoLogradouro::Executar(const pl::TParams& AParams) {
  const std::string filtro = Filtro("FC.CODIGOEMPRESA", Empresas(AParams), "FL.CODIGOESTAB", AParams);
  // Each matching annotation gives its own row because OBSERV, the text shown at the end of the
  // message, is taken from it. The end date is passed twice, since pDataFinal and pDataFinal2 are
  // separate names.
  auto curDados = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOFUNCPESSOA, FA.OBSERV FROM FUNCCONTRATO FC "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN FUNCANOTACAO FA ON FA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND FA.DATAANOT BETWEEN :pDataInicial AND :pDataFinal "
      "JOIN ANOTACAO AC ON AC.CODIGOANOT = FA.CODIGOANOT AND AC.DESCRANOT = 'Revisar Logradouro' "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = "
      "FL.CODIGOEMPRESA AND FLA.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FLA.DATATRANSF <= :pDataFinal2) "
      "WHERE FP.CODIGOTIPOLOGR IS NULL " +
          filtro + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCPESSOA, FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")),
                      pl::Variant::FromDate(Data(AParams, "pCompetFin")),
                      pl::Variant::FromDate(Data(AParams, "pCompetFin"))}));
  // The street type is a field of FUNCPESSOA, so the key is the person code although the message
  // also names the contract.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "(Empresa: " + Str(ds, "CODIGOEMPRESA") + " Cadastro Geral: " + Str(ds, "CODIGOFUNCPESSOA") +
                     " Cadastro do Empregado: " + Str(ds, "CODIGOFUNCCONTR") +
                     " Logradouro Informado não é valido conforme tabela dos Correios, " + Str(ds, "OBSERV"),
                 {pl::Variant(Int(ds, "CODIGOFUNCPESSOA"))});
}

void TnMoxAuditoriaFuncionarioExameToxicologico::Executar(const pl::TParams& AParams) {
  // Only the company is filtered; the query does not join the locations, so a branch selection has
  // no effect here.
  const std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // Drivers (occupations 7823 to 7825) admitted or dismissed in the whole
  // months of the period without exam 6 or 7.
  const pl::Variant d1 = pl::Variant::FromDate(Data(AParams, "pCompetIni"));
  // The end of the month can carry a time of day in the fraction of the date value, and floor
  // keeps the date alone: 10 March becomes 31 March at midnight.
  const pl::Variant d2 = pl::Variant::FromDate(std::floor(pl::EndOfTheMonth(Data(AParams, "pCompetFin"))));
  // The first four characters of the CBO decide, so 782310 counts as 7823. Each row of the
  // contract's post history is joined without regard to its date, so two driver posts give two
  // rows. An exam 6 or 7 of any date clears the contract. The range is passed twice, for the
  // admission and for the dismissal.
  auto curDados = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, C.CBO, 'Exame Toxicológico Não Informado' AS OBSERV "
      "FROM FUNCCONTRATO FC JOIN FUNCCARGO FCARGO ON FCARGO.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FCARGO.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN CARGO C ON C.CODIGOCARGO = FCARGO.CODIGOCARGO "
      "WHERE SUBSTRING(C.CBO FROM 1 FOR 4) IN ('7823', '7824', '7825') "
      "AND NOT EXISTS (SELECT 1 FROM FUNCEXAMEMED FE WHERE FE.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FE.CODIGOEXAMEMED IN (6, 7)) " +
          filtro +
          " AND ((FC.DATAADM BETWEEN :D1 AND :D2) OR ((FC.DATADEM IS NOT NULL) AND (FC.DATADEM BETWEEN :D3 AND "
          ":D4))) ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, C.CBO",
      pl::VarArrayOf({d1, d2, d1, d2}));
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "(Empresa: " + Str(ds, "CODIGOEMPRESA") + " Cadastro do Empregado: " + Str(ds, "CODIGOFUNCCONTR") +
                     " CBO: " + Str(ds, "CBO") + ", " + Str(ds, "OBSERV"),
                 {pl::Variant(Int(ds, "CODIGOFUNCCONTR"))});
}
