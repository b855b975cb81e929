/*
 * Declares one row writer for each of four transaction layouts, all built to the same pattern. A
 * parameter struct holds one pointer per column, and the class over it supplies the merge
 * statement, the check and a typed Salvar. The constructor calls Construir, so callers do not call
 * it themselves and deal mainly with Salvar.
 */
#pragma once
// Data rows of the eSocial transactions written when staged events are
// persisted into the payroll: work-accident report (S-2210), termination
// (S-2299), remuneration (S-1200) and closing (S-1299). Each row shares the
// company and transaction code of its ESOCIALTRANSACAO row and is written on
// the caller's open database transaction; Salvar answers the rows written.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "staffdesk/esocialimport/workspace/nSQLDataSetMap.h"

namespace staffdesk {

struct TnMoxParESocialTransacaoS2210 {
  // These pointers start null and the struct has no destructor, so it frees nothing. Nothing may
  // be read or set through them before they are filled, for which Mapear gets the parameter list.
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PSEQ = nullptr, *PDATACAT = nullptr, *PNUMEROACIDENTE = nullptr, *PTIPOCAT = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2210 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2210> {
 public:
  // Construir is called here and not from the base's constructor: virtual calls made while the
  // base is still being built would not reach this class's overrides, GetSQLMerge among them. From
  // this body they do.
  TnMoxSqleSocialTransacaoS2210() { Construir(); }
  std::string GetSQLMerge() const override;
  // PostgreSQL gets the text GetSQLMerge answers, so a change to that statement must stay valid
  // there too, or this method needs a text of its own.
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2210& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr, int seq,
                      pl::TDateTime dataCat, int numeroAcidente, int tipoCat);
};

struct TnMoxParESocialTransacaoS2299 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PCOMPLEMENTAR = nullptr, *PTIPORESCISAO = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2299 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2299> {
 public:
  TnMoxSqleSocialTransacaoS2299() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2299& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr, int complementar,
                      int tipoRescisao);
};

struct TnMoxParESocialTransacaoS1200 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCOMPET = nullptr,
             *PCPFFUNC = nullptr, *PINDAPURACAO = nullptr, *PCONTRATOEMPREGADO = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS1200 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS1200> {
 public:
  TnMoxSqleSocialTransacaoS1200() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS1200& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, pl::TDateTime compet,
                      const std::string& cpfFunc, int indApuracao, const std::string& contratoEmpregado);
};

struct TnMoxParESocialTransacaoS1299 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCOMPET = nullptr,
             *PINDEXCAPURS1250 = nullptr, *PTRANSDCTFWEB = nullptr, *PPROCESSOUTRANSDCTFWEB = nullptr,
             *PINDAPURACAO = nullptr;
  void Mapear(pl::TParams& p);
};

// The indicator of the assessment comes fourth among the arguments but is the
// table's last column.
class TnMoxSqleSocialTransacaoS1299 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS1299> {
 public:
  TnMoxSqleSocialTransacaoS1299() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS1299& p) override;
  // The last three arguments are all strings, so a call with two of them exchanged still compiles.
  // Check the order at the call when touching it.
  std::int64_t Salvar(std::int64_t codigoEmpresa, std::int64_t codigoTransacao, pl::TDateTime compet,
                      int indApuracao, const std::string& indExcApurS1250, const std::string& transDCTFWEB,
                      const std::string& processouTransDCTFWEB);
};

}  // namespace staffdesk
