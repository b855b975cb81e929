#pragma once
// One worker's remuneration of one period read from an S-1200 XML, with the
// ten groups of the event, staged into IMPXMLREMUNERACAO (one row per
// company, assessment, worker, employer and period, replaced by a later XML
// until it is recorded in the payroll) and ten group tables (rows updated or
// added under their keys, never deleted).
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialRemuneracao : public TnMoxImportacaoESocialRegistro {
 public:
  // The first four fields of every group but the discounts tell the
  // remuneration the item belongs to.
  struct TMultiplosVinculos {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur;
    int TpInsc = 0;
    std::string NrInsc;
    int CodCateg = 0;
    double VlrRemunOe = 0;
  };
  struct TProcJudiciais {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur;
    int TpTrib = 0;
    std::string NrProcJud, CodSusp;
  };
  struct TIntermitente {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur;
    int Dia = 0;
    std::string HrsTrab;
  };
  struct TDmDevTrab {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev;
    int CodCateg = 0;
    std::string IndRra;
    int TpprocRra = 0;
    std::string NrProcRra, DescRra;
    double QtdMesEsRra = 0, VlrDespCustas = 0, VlrDespAdvogados = 0;
    std::string CodCbo;
    int NatAtividade = 0, QtdDiasTrab = 0;
  };
  struct TIdentAdv {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev;
    int TpInsc = 0;
    std::string NrInsc;
    double VlrAdv = 0;
  };
  struct TInforPerApur {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev;
    int TpInsc = 0;
    std::string NrInsc, CodLotacao;
    int QtdDiasAv = 0;
    std::string Matricula;
    int IndSimples = 0;
    std::string CodRubr, IdEtabRubr;
    double QtdRubr = 0, FatorRubr = 0, VrRubr = 0, VrUnit = 0;
    int IndApurir = 0, GrauExp = 0;
  };
  // A discount of the remuneration item it follows in the XML (the item's
  // statement, establishment and rubric say whose discount it is).
  struct TDescFolha {
    int CodigoEmpresa = 0;
    int TpDesc = 0;
    std::string InstFinanc, NrDoc, Observacao;
    std::string CPFTrab, PerApur, IdeDmDev, NrInsc, CodLotacao, CodRubr;
  };
  struct TInfoSaudeColet {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev;
    int TpInsc = 0;
    std::string NrInsc, CodLotacao, CnpjOper, RegAns;
    double VrPgTit = 0;
  };
  struct TInfoSaudeColetDep {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev;
    int TpInsc = 0;
    std::string NrInsc, CodLotacao, CnpjOper, RegAns, TpDep, CpfDep, NmDep, DtNascto;
    double VlrPgDep = 0;
  };
  struct TRemunDif {
    int CodigoEmpresa = 0;
    std::string IdEvento, CPFTrab, PerApur, IdeDmDev, DtaCConv, TpaCConv, Dsc, RemunSuc, PerRef;
    int TpInsc = 0;
    std::string NrInsc, CodLotacao, Matricula;
    int IndSimples = 0;
    std::string CodRubr, IdEtabRubr;
    double QtdRubr = 0, FatorRubr = 0, VrRubr = 0, VrUnit = 0;
    int IndApurir = 0, GrauExp = 0;
    std::string CompAcConv, DtEfAcConv;
  };

  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string IDEvento, CPFTrab, NrInsc, PerApur;
  int IndRetif = 0, IndApuracao = 0;
  std::string Recibo;
  int Procemi = 0, TpAmb = 0;
  std::string VerProc;
  int IndGuia = 0, TpInsc = 0, StatusRemuneracao = 0, IndMv = 0;
  std::string NmTrab, DtNascto;  // "yyyy-mm-dd" as written
  int SvTpInsc = 0;
  std::string SvNrInsc, SvMatricAnt;
  pl::Variant SvDtaDm = pl::Variant::Null();
  std::string SvObservacao;
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;
  std::vector<TMultiplosVinculos> ListaMultipVinc;
  std::vector<TProcJudiciais> ListaProcJud;
  std::vector<TIntermitente> ListaIntermitente;
  std::vector<TDmDevTrab> ListaDmDevTrab;
  std::vector<TIdentAdv> ListaIndentAdv;
  std::vector<TInforPerApur> ListaInforPerApur;
  std::vector<TDescFolha> ListaDescFolha;
  std::vector<TInfoSaudeColet> ListaInfoSaudeColet;
  std::vector<TInfoSaudeColetDep> ListaInfoSaudeColetDep;
  std::vector<TRemunDif> ListaRemunDif;
  pl::Variant DataHoraProcessamento;  // Empty for a bare event file

  // Writes the remuneration and its groups in one transaction. A staged row
  // processed at the same time or later (or at all, for a file without
  // processing time), or already recorded in the payroll, refuses it; two
  // items of one group under one key fail it before anything is written.
  // Never raises.
  bool PersistirDados();
};

// The remuneration list (key: the XML file name).
class TnMoxSingletonListaRemuneracao
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialRemuneracao,
                                         &TnMoxImportacaoESocialRemuneracao::PersistirDados> {};
using TnInstanciaListaRemuneracao = TnInstanciaLista<TnMoxSingletonListaRemuneracao>;
inline TnMoxSingletonListaRemuneracao& nMoxSingletonListaRemuneracao() { return TnInstanciaListaRemuneracao::Get(); }

}  // namespace staffdesk
