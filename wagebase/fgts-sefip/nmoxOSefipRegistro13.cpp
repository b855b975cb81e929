// TmoxOSefip: the registration changes (record 13) and addresses (record 14)
// of the workers of the current establishment, from ALTERACAOSEFIP; written
// only in the Normal and Normal Complementar files.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo13.h"

using namespace pl;

namespace {

// A null date comes back as 0, and the time of day is cut off, so records 13 and 14 carry whole
// days.
TDateTime Data(const TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : DateOf(f->AsDateTime());
}

// Changes only the bytes a to z; accented letters and digits stay as they are. The result serves
// as a sort key, so the written line keeps its own case.
std::string Maiusculas(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

}  // namespace

namespace {

// The run's employees of the establishment, their contract, latest work card
// and changes of the competence.
std::string BaseAlteracoes(int id, int empresa, int estab) {
  // DISTINCT folds several calculation rows of one contract and competence into one, so a change
  // is not repeated per calculation row. The change and person joins are inner: a worker without a
  // change dated in the competence gives no row. The work card and contract type are left joins,
  // so a worker lacking either still appears, with nulls there.
  return " FROM (SELECT DISTINCT CS.CODIGOEMPRESA, CS.CODIGO, CS.COMPET FROM CLCSEFIP CS WHERE CS.IDCALCULO = " +
         std::to_string(id) + " AND CS.CODIGOEMPRESA = " + std::to_string(empresa) +
         " AND CS.CODIGOESTAB = " + std::to_string(estab) +
         " AND CS.TIPO = 1) T"
         " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = T.CODIGO"
         " LEFT JOIN (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, MAX(DATAINICIAL) AS DATAINICIAL FROM FUNCCTPS"
         " GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR) FCTD ON FCTD.CODIGOEMPRESA = F.CODIGOEMPRESA"
         " AND FCTD.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
         " LEFT JOIN FUNCCTPS FTD ON FTD.CODIGOEMPRESA = FCTD.CODIGOEMPRESA AND FTD.CODIGOFUNCCONTR = FCTD.CODIGOFUNCCONTR"
         " AND FTD.DATAINICIAL = FCTD.DATAINICIAL"
         " JOIN ALTERACAOSEFIP AL ON AL.CODIGOEMPRESA = T.CODIGOEMPRESA AND AL.CODIGOFUNCCONTR = T.CODIGO"
         " AND AL.DATAALTER = T.COMPET"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
         " LEFT JOIN TIPOCONTRATO TCAT ON TCAT.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR";
}

// The worker's SEFIP category: the contract's, or its contract type's when
// the contract has none.
const char* const kCategoria = "COALESCE(NULLIF(F.CATEGORIA, 0), TCAT.CATEGORIA)";

}  // namespace

// ---------------------------------------------------------------- record 13

void TmoxOSefip::InicializaTipo13() {
  // Despite its name, this flag is true while the cursor still has a row to process. It is cleared
  // first so that the early return below leaves RegistroTipo13 nothing to loop over.
  AEofTipo13 = false;
  if (!AEofTipo10 || FTipoArquivo == TnSefipTipoArquivo::sta13Salario) return;
  const std::string fim = DataParaSQL(DateOf(DataFinal));
  // Takes every change except code 999, which record 14 handles. The occupation is that of the
  // latest job starting on or before the period's end: with jobs from 1 January and 15 April and a
  // period ending 31 March, the January one is used. A worker without a job row stays, with a null
  // CBO.
  ASQL = "SELECT FP.PISFUNC, F.DATAADM, " + std::string(kCategoria) + " AS CATEGORIA, F.CODIGOFUNCCONTR, FTD.NUMEROCTPS, FTD.SERIECTPS, FP.NOMEFUNC,"
         " F.CONTAFGTS, AL.CODIGOALTERSEFIP, AL.CONTEUDOANTERIOR, FP.DATANASC, C.CBO" +
         BaseAlteracoes(FIDCalculo, ACodigoEmpresa, ACodigoEstab) +
         " LEFT JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = F.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
         " AND FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA"
         " AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND X.DATAINICIAL <= " +
         fim +
         ")"
         " LEFT JOIN CARGO C ON C.CODIGOCARGO = FC.CODIGOCARGO"
         " WHERE AL.CODIGOALTERSEFIP <> 999 AND " + kCategoria + " BETWEEN 1 AND 7 ORDER BY 1";
  // Releases the cursor of an earlier call before the member receives the new one.
  DestruirSQL(cTipo13);
  cTipo13 = ExecutarSQL(ASQL);
  cTipo13->First();
  AEofTipo13 = !cTipo13->Eof();
}

// Works in two passes: it first builds the lines of all rows, then sorts and writes them, because
// the final order depends on the finished text. Returns true when at least one row was processed.
bool TmoxOSefip::RegistroTipo13() {
  bool r = false;
  if (!AEofTipo10) return r;
  std::vector<std::string> linhas;
  std::vector<std::string> quem;
  while (AEofTipo13) {
    if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 13...", 0);
    const TnClientDataSet& c = *cTipo13;
    TXRegistroTipo13 reg;
    InscricaoEmpresaTipo10(reg.TipoInscrEmpresa, reg.InscrEmpresa);
    reg.PisFunc = c.FieldByName("PISFUNC")->AsString();
    reg.DataAdm = Data(c, "DATAADM");
    reg.Categoria = c.FieldByName("CATEGORIA")->AsString();
    reg.CodigoFuncContr = c.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    reg.NumeroCTPS = c.FieldByName("NUMEROCTPS")->AsString();
    reg.SerieCTPS = c.FieldByName("SERIECTPS")->AsString();
    reg.NomeFunc = c.FieldByName("NOMEFUNC")->AsString();
    reg.CodigoAlterSefip = c.FieldByName("CODIGOALTERSEFIP")->AsInteger();
    reg.ConteudoAnterior = c.FieldByName("CONTEUDOANTERIOR")->AsString();
    reg.DataNasc = Data(c, "DATANASC");
    reg.CBO = c.FieldByName("CBO")->AsString();
    const std::string q = "Empresa " + std::to_string(ACodigoEmpresa) + ", contrato " +
                          std::to_string(reg.CodigoFuncContr) + ", alteração " +
                          std::to_string(reg.CodigoAlterSefip);
    linhas.push_back(MontarLinhaTipo13(reg, q));
    // Kept in step with linhas, so the same index gives a line and the description of its worker
    // and change.
    quem.push_back(q);
    cTipo13->Next();
    // Must be refreshed after each Next, since the loop tests only this flag.
    AEofTipo13 = !cTipo13->Eof();
    r = true;
  }
  // In the order of the lines' text, letter case aside; equal lines both stay.
  std::vector<std::size_t> ordem(linhas.size());
  // Indexes are sorted instead of the lines, which keeps each line paired with its entry in quem.
  for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
  // Being stable, the sort leaves lines that differ only in letter case in the order the query
  // returned them.
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&](std::size_t a, std::size_t b) { return Maiusculas(linhas[a]) < Maiusculas(linhas[b]); });
  for (std::size_t i : ordem) {
    // GravarLinha is not handed the text, so ALinha has to hold the line before the call.
    ALinha = linhas[i];
    GravarLinha("13", quem[i]);
  }
  return r;
}

void TmoxOSefip::FinalizaTipo13() { DestruirSQL(cTipo13); }

// ---------------------------------------------------------------- record 14

void TmoxOSefip::InicializaTipo14() {
  AEofTipo14 = false;
  if (!AEofTipo10 || FTipoArquivo == TnSefipTipoArquivo::sta13Salario) return;
  // Takes only code 999. The municipality join is inner, so a worker whose state and municipality
  // code match no row gets no record 14, while a missing street type only leaves that field null.
  // ORDER BY sorts on PIS, admission date, category and name.
  ASQL = "SELECT FP.PISFUNC AS PISFUNC, F.DATAADM AS DATAADM, " + std::string(kCategoria) + " AS CATEGORIA, FP.NOMEFUNC, FTD.NUMEROCTPS, FTD.SERIECTPS,"
         " TL.DESCRTIPOLOGR AS LOGRADFUNC, FP.ENDERECO AS ENDERFUNC, FP.NUMEROENDER, FP.COMPLENDER,"
         " FP.BAIRRO AS BAIRROFUNC, FP.CEP AS CEPFUNC, M.NOMEMUNIC, FP.SIGLAESTADO" +
         BaseAlteracoes(FIDCalculo, ACodigoEmpresa, ACodigoEstab) +
         " JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = FP.CODIGOMUNIC"
         " LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR"
         " WHERE AL.CODIGOALTERSEFIP = 999 AND " + kCategoria + " BETWEEN 1 AND 7 ORDER BY 1, 2, 3, 4";
  DestruirSQL(cTipo14);
  cTipo14 = ExecutarSQL(ASQL);
  cTipo14->First();
  AEofTipo14 = !cTipo14->Eof();
}

// Writes each line as soon as it is built, since the query's order is already the final one;
// record 13 has to collect and sort first.
bool TmoxOSefip::RegistroTipo14() {
  bool r = false;
  if (!AEofTipo10) return r;
  while (AEofTipo14) {
    if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 14...", 0);
    const TnClientDataSet& c = *cTipo14;
    TXRegistroTipo14 reg;
    InscricaoEmpresaTipo10(reg.TipoInscrEmpresa, reg.InscrEmpresa);
    reg.PisFunc = c.FieldByName("PISFUNC")->AsString();
    reg.DataAdm = Data(c, "DATAADM");
    reg.Categoria = c.FieldByName("CATEGORIA")->AsString();
    reg.NomeFunc = c.FieldByName("NOMEFUNC")->AsString();
    reg.NumeroCTPS = c.FieldByName("NUMEROCTPS")->AsString();
    reg.SerieCTPS = c.FieldByName("SERIECTPS")->AsString();
    reg.LogradFunc = c.FieldByName("LOGRADFUNC")->AsString();
    reg.EnderFunc = c.FieldByName("ENDERFUNC")->AsString();
    reg.NumeroEnder = c.FieldByName("NUMEROENDER")->AsString();
    reg.ComplEnder = c.FieldByName("COMPLENDER")->AsString();
    reg.BairroFunc = c.FieldByName("BAIRROFUNC")->AsString();
    reg.CepFunc = c.FieldByName("CEPFUNC")->AsString();
    reg.NomeMunic = c.FieldByName("NOMEMUNIC")->AsString();
    reg.SiglaEstado = c.FieldByName("SIGLAESTADO")->AsString();
    const std::string q = "Empresa " + std::to_string(ACodigoEmpresa) + ", PIS " + Trim(reg.PisFunc);
    ALinha = MontarLinhaTipo14(reg, q);
    cTipo14->Next();
    AEofTipo14 = !cTipo14->Eof();
    // The cursor has already moved on here, which does no harm: ALinha and q were filled from the
    // previous row.
    GravarLinha("14", q);
    r = true;
  }
  return r;
}

void TmoxOSefip::FinalizaTipo14() { DestruirSQL(cTipo14); }
