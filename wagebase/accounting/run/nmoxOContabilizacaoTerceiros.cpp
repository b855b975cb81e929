// Payments to the other companies of the group and to third parties of one
// company and competence, with the employer contribution on third-party
// services spread to the cent.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

using namespace pl;
using contabilizacao::AbrirOuAtualizar;

namespace {

// Service sums of a payment (TERCEIROPGTOSERVICO S), as C2200 to C2206.
std::string SomasServicos(bool comCodigo9050) {
  // Each sum picks its services with a CASE, so one pass over the rows yields all columns. A
  // payment without services gets 0 in each instead of null.
  auto soma = [](const std::string& cond, const std::string& valor, const char* alias) {
    return "CAST(SUM(CASE WHEN " + cond + " THEN " + valor + " ELSE 0 END) AS NUMERIC(18,2)) AS " + alias;
  };
  const std::string v = "COALESCE(S.VALOR, 0)";
  // Only the list for C2202 depends on the flag; the query without apportionment includes 9050.
  // C2202 is also the one sum net of the amount withheld: 300 with 50 withheld counts as 250.
  const std::string inss = std::string("S.CODIGOSERVICO IN (") + (comCodigo9050 ? "9050, " : "") +
                           "9054, 9055, 9056, 9064, 9065)";
  // There is no C2205 column, so C2206 comes directly after C2204. VerifTercOutEmp reads these by
  // offset from C2199 and relies on that gap.
  return soma("S.CODIGOSERVICO BETWEEN 9000 AND 9013", v, "C2200") + ", " +
         soma("S.CODIGOSERVICO = 9063", v, "C2201") + ", " +
         soma(inss, "COALESCE(S.VALOR, 0) - COALESCE(S.VALORRETIDO, 0)", "C2202") + ", " +
         soma("S.CODIGOSERVICO = 9051", v, "C2203") + ", " + soma("S.CODIGOSERVICO = 9057", v, "C2204") + ", " +
         soma("S.CODIGOSERVICO = 9052", v, "C2206");
}

// Only an other company of type 8 can bring its own accounting establishment; when it has none, or
// for other types, the establishment configuration decides. The expression is repeated in GROUP
// BY, so both uses must stay identical.
constexpr const char* kEstabCtb =
    "(CASE WHEN OEE.TIPOOUTEMP = 8 THEN COALESCE(OEE.CODIGOESTABCTB, CFG.CODIGOESTABCTB)"
    " ELSE CFG.CODIGOESTABCTB END)";

// Payments of company :pCodigoEmpresa in competence :pCompet with their
// third party, establishment configuration, GPS row in force and services.
std::string DePagamentos(bool comCentroCusto) {
  // The GPS join takes the latest row starting on or before the competence and is an inner join,
  // so a payment whose GPS table has no such row is left out. The service join multiplies a
  // payment by its services, which the callers' GROUP BY folds back. The two %s at the end receive
  // the establishment condition and then the others.
  return std::string(
             " FROM TERCEIROPGTO TP"
             " JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC"
             " JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = TP.CODIGOEMPRESA AND CFG.CODIGOESTAB = TP.CODIGOESTAB"
             " JOIN GPS G ON G.CODIGOEMPRESA = TP.CODIGOEMPRESA AND G.CODIGOTABGPS = CFG.CODIGOTABGPS"
             "  AND G.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM GPS X WHERE X.CODIGOEMPRESA = TP.CODIGOEMPRESA"
             "  AND X.CODIGOTABGPS = CFG.CODIGOTABGPS AND X.DATAINICIAL <= :pCompet)"
             " LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = TP.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = "
             "TP.CODIGOOUTEMP") +
         (comCentroCusto ? " LEFT JOIN CENTROCUSTO CC ON CC.CODIGOCENTROCUSTO = TP.CODIGOCENTROCUSTO" : "") +
         " LEFT JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = TP.CODIGOEMPRESA AND S.CODIGOTERC = TP.CODIGOTERC"
         "  AND S.COMPET = TP.COMPET AND S.SEQ = TP.SEQ"
         " WHERE TP.CODIGOEMPRESA = :pCodigoEmpresa AND TP.COMPET = :pCompet %s %s";
}

// With apportionment: 0 company, 1 third party, 2 other company, 3 cost
// centre, 4 location, 5 establishment, 6 name, 7 accounting establishment,
// 8 GPS table, 9 C2199 to 15 C2206, 16 GPS origin, 17 cost-centre
// classification, 18 payment.
std::string SqlTerceiroPgtoRat() {
  // Grouping by SEQ keeps each payment on its own row. ORDER BY counts from 1 while the list above
  // counts from 0, so 19 is the payment at index 18; a column added in the middle changes both.
  return std::string(
             "SELECT TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.CODIGOOUTEMP, TP.CODIGOCENTROCUSTO, TP.CODIGOLOCALCTB,"
             " TP.CODIGOESTAB, T.NOMETERC, ") +
         kEstabCtb + " AS CODIGOESTABCTB, CFG.CODIGOTABGPS, G.PERCISENCAOFILANT AS C2199, " + SomasServicos(false) +
         ", TP.GPSORIGEM, CC.CLASSIFCENTROCUSTO, TP.SEQ" + DePagamentos(true) +
         " GROUP BY TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.CODIGOOUTEMP, TP.CODIGOCENTROCUSTO, TP.CODIGOLOCALCTB,"
         " TP.CODIGOESTAB, T.NOMETERC, " +
         kEstabCtb +
         ", CFG.CODIGOTABGPS, G.PERCISENCAOFILANT, TP.GPSORIGEM, CC.CLASSIFCENTROCUSTO, TP.SEQ"
         " ORDER BY 1, 3, 2, 19";
}

// Without apportionment: 0 company, 1 third party, 2 location,
// 3 establishment, 4 name, 5 accounting establishment, 6 GPS table,
// 7 C2199 to 13 C2206, 14 GPS origin, 15 other company, 16 payment.
std::string SqlTerceiroPgto() {
  // Rows come by company, location, third party and payment. The column positions differ from the
  // apportioned query, and VerifTercOutEmp holds a set for each.
  return std::string(
             "SELECT TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.CODIGOLOCALCTB, TP.CODIGOESTAB, T.NOMETERC, ") +
         kEstabCtb + " AS CODIGOESTABCTB, CFG.CODIGOTABGPS, G.PERCISENCAOFILANT AS C2199, " + SomasServicos(true) +
         ", TP.GPSORIGEM, TP.CODIGOOUTEMP, TP.SEQ" + DePagamentos(false) +
         " GROUP BY TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.CODIGOLOCALCTB, TP.CODIGOESTAB, T.NOMETERC, " + kEstabCtb +
         ", CFG.CODIGOTABGPS, G.PERCISENCAOFILANT, TP.GPSORIGEM, TP.CODIGOOUTEMP, TP.SEQ"
         " ORDER BY 1, 3, 2, 17";
}

std::string Filtro(const char* coluna, const std::string& lista) {
  return FilterInterval(coluna, lista, tiNumeric, 0, true, 0);
}

// Opens the cursor with its text and conditions the first time; later runs
// it again with the parameters (its conditions stay those of the first time).
void AbrirPagamentos(std::unique_ptr<TnClientDataSet>& c, const std::string& texto, const std::string& cond1,
                     const std::string& cond2, const TParams& params) {
  if (c) {
    AbrirOuAtualizar(c, "", params);
    return;
  }
  // Format puts cond1 and cond2 into the two placeholders of the text, so a text passed here needs
  // both, in that order.
  contabilizacao::Abrir(c, Format(texto, {cond1, cond2}), params);
}

// Turns a null code into 0, so that a member never keeps the code of the preceding row.
int Inteiro(const TField* f) { return f->IsNull() ? 0 : f->AsInteger(); }

}  // namespace

// Posts payments in two passes, other companies with FTipo 2 and third parties with FTipo 3, for
// calculation types 1, 3 and 6 only. Each posting is handed over through members: amount, table
// code, location, names and company codes must be set before Contabiliza is called.
void TmoxOContabilizacao::VerifTercOutEmp(const std::string& estabs, bool) {
  TnClientDataSet& per = *FCurPeriodoCalculo;
  const int tipoCalc = per.Fields(ixCodigoTipoCalc)->AsInteger();
  if (tipoCalc != 1 && tipoCalc != 3 && tipoCalc != 6) return;
  const bool rateio = FUtilRateio || FRateioGerencial;

  // Logs the error, marks the step as failed and throws. The check is made row by row, so rows
  // ahead of the one with a null location have already gone through Contabiliza.
  auto parar = [&](const char* tipo) {
    const std::string texto = "O processo foi abortado. Empresa: " + std::to_string(FCodigoEmpresa) + " " +
                              FNomeEmpresaContabiliza + " " + "Há Pagamentos de " + tipo +
                              " com o campo Local Contábil nulo. " + "Verifique todos os lançamentos do período.";
    if (ListaMensagem) ListaMensagem->MsgTree(ntMsgErro, texto);
    AtualizarStatusEtapaConfigComErro(texto);
    throw Exception(texto);
  };

  const std::string condTerc = Filtro("tp.CodigoTerc", CodigoTerceiroPgto) +
                               Filtro("tp.CodigoLocalCtb", LocalContabilPgto) +
                               Filtro("tp.CodigoCentroCusto", CentroCustoPgto);
  const std::string condEstabTerc = Filtro("tp.CodigoEstab", estabs);
  // Opened whether or not third parties are listed or apportioned; the apportioned pass further
  // down reads it without opening it again.
  AbrirPagamentos(FCurTerceiroPgtoRat, SqlTerceiroPgtoRat(), condEstabTerc, condTerc, *FParams);

  if (ListarOutrasEmp) {
    FTipo = 2;
    Cursor& c = rateio ? FCurOutraEmpPgtoRat : FCurOutraEmpPgto;
    AbrirPagamentos(c, PegarSQL(rateio ? "OutraEmpPgto07" : "OutraEmpPgto06"), Filtro("oep.CodigoEstab", estabs),
                    Filtro("oe.CodigoOutEmp", OutraEmpresaPgto) + Filtro("oep.CodigoLocalCtb", LocalContabilPgto) +
                        Filtro("oep.CodigoCentroCusto", CentroCustoPgto),
                    *FParams);
    TnClientDataSet& ds = *c;
    // Positions for the two query texts. Amounts take seven columns from cValor: 6 to 12 with
    // apportionment, 4 to 10 without.
    const int cLocal = rateio ? 3 : 2, cOutEmp = rateio ? 15 : 12, cPago = rateio ? 14 : 11,
              cNome = rateio ? 4 : 3, cValor = rateio ? 6 : 4;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (ds.Fields(cLocal)->IsNull()) parar("Outras Empresas");
      FOrigemLctContabil = 3;
      FCodigoEstabCtb = Inteiro(ds.Fields(0));
      FCodigoLocalCtb = ds.Fields(cLocal)->AsInteger();
      FCodigoOutEmp = Inteiro(ds.Fields(cOutEmp));
      FCodigoOutEmpLcto = Inteiro(ds.Fields(cPago));
      if (rateio) {
        FCodigoCentroCusto = std::round(ds.Fields(2)->AsFloat());
        FClassifCentroCusto = ds.Fields(13)->AsString();
      }
      FNome = ds.Fields(cNome)->AsString();
      FDescrLocalCtb = FNome;
      const int origem = ds.FieldByName("GPSORIGEM")->AsInteger();
      // Maps a code to its column: 2103 is column 9 with apportionment and 7 without.
      auto valor = [&](int codigo) { return ds.Fields(cValor + codigo - 2100)->AsFloat(); };
      for (int codigo = 2100; codigo <= 2106; ++codigo) {
        FValorLcto = valor(codigo);
        // Must follow the assignment of FValorLcto, since the description is empty for amounts
        // that are not positive.
        FTipoEventoDesc = BuscarTipoEvento(codigo);
        if (UpperCase(ds.Fields(cValor + codigo - 2100)->FieldName()) != "C2106") {
          FCodigoTabCtb = codigo;
          Contabiliza();
        } else if (FValorLcto != 0) {
          // The C2106 column only decides whether there is a posting; the amount is rebuilt from
          // the others. For origin 1 or 3 it is the 2101 value alone; otherwise 100, 20, 5 and 0
          // in 2101, 2103, 2104 and 2105 give 125.
          FValorLcto = origem == 1 || origem == 3 ? valor(2101)
                                                  : valor(2101) + valor(2103) + valor(2104) + valor(2105);
          FCodigoTabCtb = 2106;
          Contabiliza();
        }
      }
    }
  }

  if (!ListarTerceiros) return;
  FTipo = 3;
  if (rateio) FCodigoOutEmpLcto = 0;
  // Unrounded and rounded running sums of the employer contribution over the whole pass, from
  // which the last row takes the rounding difference.
  double total = 0, somaArredondada = 0;
  if (!rateio) AbrirPagamentos(FCurTerceiroPgto, SqlTerceiroPgto(), condEstabTerc, condTerc, *FParams);
  TnClientDataSet& ds = rateio ? *FCurTerceiroPgtoRat : *FCurTerceiroPgto;
  // Column positions of the variant: location, third party, accounting
  // establishment, name, first amount (C2199).
  const int cLocal = rateio ? 4 : 2, cEstabCtb = rateio ? 7 : 5, cNome = rateio ? 6 : 4, cValor = rateio ? 9 : 7;
  const int empresa = Param("pCodigoEmpresa").AsInteger();
  const TDateTime compet = Param("pCompet").AsDateTime();
  const int linhas = ds.RecordCount();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("CODIGOLOCALCTB")->IsNull()) parar("Terceiros");
    FOrigemLctContabil = 2;
    FCodigoEstabCtb = Inteiro(ds.Fields(cEstabCtb));
    FCodigoLocalCtb = ds.Fields(cLocal)->AsInteger();
    FCodigoTerc = ds.Fields(1)->AsInteger();
    FNome = ds.Fields(cNome)->AsString();
    FGPSOrigem = ds.FieldByName("GPSORIGEM")->AsInteger();
    FDescrLocalCtb = FNome;
    // The other company of the payment, in both passes: none is left over
    // from an earlier row or posting.
    FCodigoOutEmp = Inteiro(ds.FieldByName("CODIGOOUTEMP"));
    if (rateio) {
      FCodigoCentroCusto = std::round(ds.Fields(3)->AsFloat());
      FClassifCentroCusto = ds.Fields(17)->AsString();
    }
    // The percentage methods can move this cursor, so the row is remembered and restored. Without
    // that, the amounts would be read from another payment and the loop could skip or repeat rows.
    const int linha = ds.RecNo();
    // Called for FCurGPS, which the 2199 posting needs; the returned percentage is dropped, and
    // once the cursor exists the call is not repeated.
    if (!FCurGPS) rateio ? PercParteEmpRat() : PercParteEmp();
    ds.SetRecNo(linha);

    auto coluna = [&](int i) { return ds.Fields(cValor + i)->AsFloat(); };
    for (int i = 0; i < 7; ++i) {
      // Codes follow the column offset, from 2199 at 0 to 2205 at 6. Offset 6 really holds C2206.
      const int codigo = 2199 + i;
      FValorLcto = coluna(i);
      if (codigo == 2199) {
        if (FValorLcto != 0) {
          const double percEmp = FCurGPS && !FCurGPS->IsEmpty() ? FCurGPS->Fields(0)->AsFloat() : 0;
          // Exempt part of the contribution: with services of 1000, a company percentage of 20 and
          // an exemption of 30, the posting is 1000 * 0.20 * 0.30 = 60. Without a GPS row the
          // percentage is 0, and so is the amount.
          FValorLcto = coluna(1) * (percEmp / 100) * (coluna(0) / 100);
          FCodigoTabCtb = 2199;
          FTipoEventoDesc = BuscarTipoEvento(2199);
          Contabiliza();
        }
        continue;
      }
      // The C2206 sum, met here as 2205, is posted under 3000. That leaves 2205 free for the
      // employer contribution calculated below.
      FCodigoTabCtb = codigo == 2205 ? 3000 : codigo;
      FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
      Contabiliza();
      // The contribution is calculated once per payment, right after its 2200 posting, and only
      // for company sizes other than 2 and 6 with GPS origin 1, 3, 5 or 9.
      if (codigo != 2200 || FPorteEmp == 2 || FPorteEmp == 6 ||
          !(FGPSOrigem == 1 || FGPSOrigem == 3 || FGPSOrigem == 5 || FGPSOrigem == 9))
        continue;

      // The employer contribution on the services.
      double valor = 0;
      // In this mode the contribution is not calculated from a percentage: it is the sum of
      // service 9062 for this payment, with SEQ separating it from others of the same third party
      // and competence.
      if (TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, compet)) {
        auto soma = ExecutarSQL(
            "SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND SEQ = :S"
            " AND COMPET = :C AND CODIGOSERVICO = 9062",
            VarArrayOf({empresa, FCodigoTerc, ds.FieldByName("SEQ")->AsInteger(), Variant::FromDate(compet)}));
        valor = soma->IsEmpty() ? 0 : soma->Fields(0)->AsFloat();
      } else {
        const double e = rateio ? PercParteEmpRat() : PercParteEmp();
        ds.SetRecNo(linha);
        // From 2025, payments under this rule are calculated on BASEGPS, taken as 0 when the base
        // cursor is missing or empty. Earlier years use the plain calculation.
        if (YearOf(compet) >= 2025 && CalcularPelaDesoneracao(e)) {
          TnClientDataSet* base = rateio ? FCurTercPgtoGPSRat.get() : FCurTercPgtoGPS.get();
          const double baseGPS =
              base && !base->IsEmpty() ? base->FieldByName("BASEGPS")->AsFloat() : 0;
          valor = CalculaPorPorteEmpresaReoneracao(baseGPS, e, empresa, compet, FCodigoOutEmp);
        } else {
          valor = CalcularPorPorteEmpresa(e, empresa, compet, FCodigoOutEmp);
        }
      }
      // The exact value must be added before rounding, or the difference would be lost. Three rows
      // of 10.004 total 30.012 but round to 10.00 each; the last one becomes 10.00 + 30.012 -
      // 30.00, rounded to 10.01, so the postings add up to 30.01.
      total += valor;
      valor = RoundValor(valor, 2);
      somaArredondada += valor;
      if (linha == linhas) valor = RoundValor(valor + total - somaArredondada, 2);
      FValorLcto = valor;
      FCodigoTabCtb = 2205;
      FTipoEventoDesc = BuscarTipoEvento(2205);
      Contabiliza();
    }
  }
}
