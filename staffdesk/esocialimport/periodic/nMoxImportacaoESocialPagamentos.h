#pragma once
// A worker's payments of one month read from an S-1210 XML, with the groups
// of the income-tax complement, staged into IMPXMLPAGAMENTOS (one row per
// payment, replaced by a later XML) and eleven group tables (rows updated or
// added under their keys, never deleted).
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialPagamentos : public TnMoxImportacaoESocialRegistro {
 public:
  // What every complement row carries of its payment and complement.
  struct TCabecalho {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, NrInsc, PerApur;
    pl::Variant DtLaudo = pl::Variant::Null();
  };
  struct TInfoPgto {
    std::string IdeDmDev;
    pl::Variant DtPagto = pl::Variant::Null();
    int TpPgto = 0;
    std::string PerRef;
    double VrLiq = 0;
  };
  struct TPagamentosCr : TCabecalho {
    std::string TpCr;
    int TpRend = 0;
    std::string CpfDep;
    double VlrDedDep = 0;
  };
  using TPenalim = TPagamentosCr;
  struct TPrevidCompl : TCabecalho {
    std::string TpCr;
    int TpPrev = 0;
    std::string CpnjEntidPc;
    double VlrDedPc = 0, VlrPatrocFunp = 0, VlrDedPC13 = 0, VlrPatrocFunp13 = 0;
  };
  struct TProcRet : TCabecalho {
    std::string TpCr;
    int TpProcRet = 0;
    std::string NrProcRet;
    long long CodSusp = 0;
  };
  // Amounts and suspended deductions of a process (the process's type and
  // number tell two processes of one tax code apart).
  struct TValores : TCabecalho {
    std::string Tpcr;
    int TpProcRet = 0;
    std::string NrProcRet;
    int IndApuracao = 0;
    double VlrNRetido = 0, VlrDepJud = 0, VlrCmpAnoCal = 0, VlrCmpAnoAnt = 0, VlrRendSusp = 0;
  };
  struct TPagamentosDedSusp : TCabecalho {
    std::string TpCr;
    int TpProcRet = 0;
    std::string NrProcRet;
    int IndApuracao = 0, IndTpDeducao = 0;
    double VlrDedSusp = 0;
    std::string CnpjEntiDpc;
    double VlrPatrocFunp = 0;
    std::string CpfDep;
    double VlrDepenSusp = 0;
  };
  struct TPagamentosDep : TCabecalho {
    std::string CpfDep;
    pl::Variant DtNascto = pl::Variant::Null();
    std::string Nome, DepIrrf, TpDep, DescrDep;
  };
  struct TPlanSaude : TCabecalho {
    std::string CnpjOper, Regans;
    double VlrSaudeTit = 0;
    std::string CpfDep;
    double VlrSaudeDep = 0;
  };
  struct TReembMed : TCabecalho {
    std::string IndorGreEmb, CnpjOper, Regans, CpfBenef;
  };
  // The reimbursed provider's inscription is kept apart from the employer's.
  struct TDetReembTit : TCabecalho {
    int TpInsc = 0;
    std::string NrInscPrest;
    double VlReemb = 0, VlrReembAnt = 0;
  };
  struct TPagamentosPerAnt {
    int CodigoEmpresa = 0;
    std::string PerApur, CPFTrab, IdEvento, PerRefAjuste, NrRec1210Orig;
  };

  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string IDEvento, CPFTrab, NrInsc;
  int IndRetif = 0;
  std::string NrRecibo, PerApur;
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::vector<TPagamentosCr> ListaPagamentosCr;
  std::vector<TPagamentosDedSusp> ListaPagamentosDedSusp;
  std::vector<TPagamentosPerAnt> ListaPagamentosPerAnt;
  std::vector<TPagamentosDep> ListaPagamentosDep;
  std::vector<TDetReembTit> ListaDetReembTit;
  std::vector<TPenalim> ListaPenalim;
  std::vector<TPlanSaude> ListaPlanSaude;
  std::vector<TPrevidCompl> ListaPrevidCompl;
  std::vector<TProcRet> ListaProcRet;
  std::vector<TReembMed> ListaReemMed;
  std::vector<TValores> ListaValores;
  std::vector<TInfoPgto> ListaInfoPagto;
  pl::Variant DataHoraProcessamento;  // Empty for a bare event file

  // Writes the payments and the complement in one transaction. A staged
  // payment processed at the same time or later (or at all, for a file
  // without processing time) refuses the record; two rows of one table
  // under one key fail it before anything is written. Never raises.
  bool PersistirDados();
  // Refuses a payment of a demonstrative that the import does not hold.
  void ExigirDemonstrativo(const TInfoPgto& p) const;
};

// The payment list (key: the XML file name).
class TnMoxSingletonListaPagamentos
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialPagamentos,
                                         &TnMoxImportacaoESocialPagamentos::PersistirDados> {};
using TnInstanciaListaPagamentos = TnInstanciaLista<TnMoxSingletonListaPagamentos>;
inline TnMoxSingletonListaPagamentos& nMoxSingletonListaPagamentos() { return TnInstanciaListaPagamentos::Get(); }

}  // namespace staffdesk
