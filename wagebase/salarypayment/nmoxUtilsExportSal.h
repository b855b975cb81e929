#pragma once
// FEBRABAN-style codes that the salary credit layouts write: form of posting
// ("operation"), clearing house, service type, DOC/TED purposes, PIX codes,
// the company's inscription, the document number the company assigns to a
// payment, and the register of operation codes already written in a file.
//
// A layout creates one object per run, copies the current payee into its
// fields and asks for the codes; the class functions need no object.
#include <map>
#include <memory>
#include <string>
#include <string_view>

class TArqSal;

class TnmoxUtilsExportSal {
 public:
  TnmoxUtilsExportSal() = default;

  // The payee at hand (payment-data names in brackets).
  int TipoConta = 0;                 // account type (TipoConta)
  int TipoServico = 0;               // service type: 10, 20 or 30 (TipoServico)
  int TipoContr = 0;                 // contract kind (TipoContr)
  int IdentServ = 0;                 // the file's service identification (IdentifServico)
  int CategeSocial = 0;              // eSocial category (CategeSocial)
  double ValorCredito = 0;           // amount to credit (ValorEvento)
  double ValorTransfEletronica = 0;  // the agreement's electronic-transfer threshold
  int TipoExportacao = 0;            // kind of payment record (4: third parties)
  std::string IdCliEmp;              // payee key (ChaveFavorecido)
  std::string TipoGeracao;           // payee kind letter: "F", "P" or "T"
  bool GerarHolerite = false;        // the run also produces payslips
  std::string Razao;                 // reason code of the company's agreement

  // Operation codes already written in the file, with the account type that
  // first gave each; owned by this object once a layout assigns it.
  std::unique_ptr<std::map<std::string, int>> ContaCodigoOper;

  std::string PegarCodigoOper() const;
  std::string PegarCodigoCamera() const;
  std::string PegarCodigoOperPixFebraban() const;
  std::string PegarTipoContaPixFebraban() const;
  std::string PegarCodigoTipoPgto() const;
  std::string PegarTipoServico() const;
  bool VerificaTipoContratoContaTerceiros() const;
  bool VerificarTerceiros() const;
  // A judicial-pension (alimony) beneficiary: payee kind "P".
  bool EhPensaoAlimenticia() const;
  std::string PegarFinalidadeDoc() const;
  std::string PegarFinalidadeTed() const;
  std::string PegarValidadorBanco() const;
  // False the first time a code is met (it is then recorded), true after.
  bool EhCodOperJaImpressa();

  static int PegarTipoInscricao(int tipoInscr);
  static std::string PegarNumeroInscricao(int tipoInscr, std::string_view inscrFederal,
                                          std::string_view cpfRespCno);
  static std::string RemoverCaracteresEspeciais(std::string_view texto);
  // The 20-character document number of the payee at `idx` (0-based).
  static std::string ObterNumDocAtribuidoParaEmpresa(const TArqSal& dados, int idx, bool folhaMesmaDataPgto);
  // The kind letter of that number.
  static std::string LetraDocumento(std::string_view chaveFavorecido, int categeSocial, int codigoTipoCalc,
                                    bool folhaMesmaDataPgto);
};
