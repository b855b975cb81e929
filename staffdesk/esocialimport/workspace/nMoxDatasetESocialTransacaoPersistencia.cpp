/*
 * Writes the detail rows of imported S-2210, S-2299, S-1200 and S-1299 events, each with a plain
 * INSERT keyed by company and transaction code. A Salvar call passes Executar a callback that sets
 * type and value on the parameters found by Mapear, and returns the result of Executar unchanged.
 * Validar names the parameters for the null check, which here are all the columns of each row. The
 * transaction code comes from the caller, and no header row is written here.
 */
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"

#include <cmath>

namespace staffdesk {

namespace {

// Gives a pointer into the parameter list, not a copy, so what the helpers below set lands in the
// statement's own parameters.
pl::TParam* P(pl::TParams& p, const char* nome) { return &p.ParamByName(nome); }

// Takes a plain int, so a 64-bit code passed here would be cut down without a cast to show it.
// Transaction codes use Inteiro64.
void Inteiro(pl::TParam* p, int v) {
  p->SetDataType(pl::ftInteger);
  p->SetAsInteger(v);
}
void Inteiro64(pl::TParam* p, std::int64_t v) {
  p->SetDataType(pl::ftLargeint);
  p->SetAsLargeInt(v);
}
// The day only: the time of day never reaches the table.
void Data(pl::TParam* p, pl::TDateTime v) {
  // For example, 45000.75 is written as 45000.
  p->SetDataType(pl::ftDate);
  p->SetAsDate(std::floor(v));
}
void Texto(pl::TParam* p, const std::string& v) {
  p->SetDataType(pl::ftString);
  p->SetAsString(v);
}
// Unlike Texto it declares no data type and hands the text over as a Variant. Only the three
// S-1299 flags use it.
void TextoVariant(pl::TParam* p, const std::string& v) { p->SetValue(pl::Variant(v)); }

}  // namespace

// --- ESOCIALDADOSS2210 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS2210::Mapear(pl::TParams& p) {
  // A placeholder name appears here, in the INSERT and, through the field, in Validar and Salvar;
  // renaming a column means changing all of them together.
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PSEQ = P(p, "PSEQ");
  PDATACAT = P(p, "PDATACAT");
  PNUMEROACIDENTE = P(p, "PNUMEROACIDENTE");
  PTIPOCAT = P(p, "PTIPOCAT");
}

std::string TnMoxSqleSocialTransacaoS2210::GetSQLMerge() const {
  // No update branch: a second save with the same keys asks for another row instead of changing
  // the first.
  return "INSERT INTO ESOCIALDADOSS2210 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , CODIGOFUNCCONTR , SEQ , DATACAT , "
         "NUMEROACIDENTE , TIPOCAT ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR, :PSEQ, "
         ":PDATACAT, :PNUMEROACIDENTE, :PTIPOCAT);";
}

bool TnMoxSqleSocialTransacaoS2210::Validar(TnMoxParESocialTransacaoS2210& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PSEQ, p.PDATACAT,
                                 p.PNUMEROACIDENTE, p.PTIPOCAT});
}

// The sequence, accident number and CAT type are all ints, so the compiler will not notice them
// swapped. dataCat between them is cut to the day.
std::int64_t TnMoxSqleSocialTransacaoS2210::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   int codigoFuncContr, int seq, pl::TDateTime dataCat,
                                                   int numeroAcidente, int tipoCat) {
  return Executar([&](TnMoxParESocialTransacaoS2210& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Inteiro(p.PSEQ, seq);
    Data(p.PDATACAT, dataCat);
    Inteiro(p.PNUMEROACIDENTE, numeroAcidente);
    Inteiro(p.PTIPOCAT, tipoCat);
  });
}

// --- ESOCIALDADOSS2299 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS2299::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PCOMPLEMENTAR = P(p, "PCOMPLEMENTAR");
  PTIPORESCISAO = P(p, "PTIPORESCISAO");
}

std::string TnMoxSqleSocialTransacaoS2299::GetSQLMerge() const {
  return "INSERT INTO ESOCIALDADOSS2299 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , CODIGOFUNCCONTR , COMPLEMENTAR , "
         "TIPORESCISAO ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR, :PCOMPLEMENTAR, "
         ":PTIPORESCISAO);";
}

bool TnMoxSqleSocialTransacaoS2299::Validar(TnMoxParESocialTransacaoS2299& p) {
  // COMPLEMENTAR and TIPORESCISAO are checked like the keys, so both need a value for every
  // termination.
  return ValidarParametrosNulos(
      {p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PCOMPLEMENTAR, p.PTIPORESCISAO});
}

std::int64_t TnMoxSqleSocialTransacaoS2299::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   int codigoFuncContr, int complementar, int tipoRescisao) {
  // Both termination fields are stored as the numbers the caller passes, with no translation or
  // range check here.
  return Executar([&](TnMoxParESocialTransacaoS2299& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Inteiro(p.PCOMPLEMENTAR, complementar);
    Inteiro(p.PTIPORESCISAO, tipoRescisao);
  });
}

// --- ESOCIALDADOSS1200 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS1200::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCOMPET = P(p, "PCOMPET");
  PCPFFUNC = P(p, "PCPFFUNC");
  PINDAPURACAO = P(p, "PINDAPURACAO");
  PCONTRATOEMPREGADO = P(p, "PCONTRATOEMPREGADO");
}

std::string TnMoxSqleSocialTransacaoS1200::GetSQLMerge() const {
  // The worker is identified by CPF and contract text, not by the CODIGOFUNCCONTR that the S-2210
  // and S-2299 rows carry.
  return "INSERT INTO ESOCIALDADOSS1200 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , COMPET , CPFFUNC , INDAPURACAO , "
         "CONTRATOEMPREGADO ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCOMPET, :PCPFFUNC, "
         ":PINDAPURACAO, :PCONTRATOEMPREGADO);";
}

bool TnMoxSqleSocialTransacaoS1200::Validar(TnMoxParESocialTransacaoS1200& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCOMPET, p.PCPFFUNC, p.PINDAPURACAO,
                                 p.PCONTRATOEMPREGADO});
}

std::int64_t TnMoxSqleSocialTransacaoS1200::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   pl::TDateTime compet, const std::string& cpfFunc, int indApuracao,
                                                   const std::string& contratoEmpregado) {
  return Executar([&](TnMoxParESocialTransacaoS1200& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    // Only the time of day is removed. The date is not moved to the first of the month, so a
    // caller that needs that day must pass it.
    Data(p.PCOMPET, compet);
    // The CPF is kept as text, so a leading zero survives; as an integer it would be lost.
    Texto(p.PCPFFUNC, cpfFunc);
    Inteiro(p.PINDAPURACAO, indApuracao);
    Texto(p.PCONTRATOEMPREGADO, contratoEmpregado);
  });
}

// --- ESOCIALDADOSS1299 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS1299::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCOMPET = P(p, "PCOMPET");
  PINDEXCAPURS1250 = P(p, "PINDEXCAPURS1250");
  PTRANSDCTFWEB = P(p, "PTRANSDCTFWEB");
  PPROCESSOUTRANSDCTFWEB = P(p, "PPROCESSOUTRANSDCTFWEB");
  PINDAPURACAO = P(p, "PINDAPURACAO");
}

std::string TnMoxSqleSocialTransacaoS1299::GetSQLMerge() const {
  // This row belongs to the company and period as a whole: it has no worker column, neither code
  // nor CPF.
  return "INSERT INTO ESOCIALDADOSS1299 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , COMPET , INDEXCAPURS1250 , "
         "TRANSDCTFWEB , PROCESSOUTRANSDCTFWEB , INDAPURACAO ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, "
         ":PCOMPET, :PINDEXCAPURS1250, :PTRANSDCTFWEB, :PPROCESSOUTRANSDCTFWEB, :PINDAPURACAO);";
}

// The three flags are checked along with the keys. They are set as Variants, so the check sees
// whatever the Variant assignment left in them.
bool TnMoxSqleSocialTransacaoS1299::Validar(TnMoxParESocialTransacaoS1299& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCOMPET, p.PINDEXCAPURS1250,
                                 p.PTRANSDCTFWEB, p.PPROCESSOUTRANSDCTFWEB, p.PINDAPURACAO});
}

// The order of the arguments is not that of the columns: indApuracao comes before the flags here
// but last in the INSERT. The three flags are all strings, so swapped ones would compile and end
// up in each other's columns.
std::int64_t TnMoxSqleSocialTransacaoS1299::Salvar(std::int64_t codigoEmpresa, std::int64_t codigoTransacao,
                                                   pl::TDateTime compet, int indApuracao,
                                                   const std::string& indExcApurS1250,
                                                   const std::string& transDCTFWEB,
                                                   const std::string& processouTransDCTFWEB) {
  return Executar([&](TnMoxParESocialTransacaoS1299& p) {
    // The company code is 64 bits wide here, while the other three writers in this group take and
    // store it as an int.
    Inteiro64(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Data(p.PCOMPET, compet);
    TextoVariant(p.PINDEXCAPURS1250, indExcApurS1250);
    TextoVariant(p.PTRANSDCTFWEB, transDCTFWEB);
    TextoVariant(p.PPROCESSOUTRANSDCTFWEB, processouTransDCTFWEB);
    Inteiro(p.PINDAPURACAO, indApuracao);
  });
}

}  // namespace staffdesk
