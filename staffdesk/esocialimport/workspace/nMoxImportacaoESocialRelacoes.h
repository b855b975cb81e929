#pragma once
// Relation rows of the codes found in the staged events (schedules, unions,
// leave reasons, exam responsibles, termination reasons): each value stored
// once per company, for the user to attach the payroll code; unions are also
// related automatically by CNPJ.
#include <string>

#include "platform/ledger/eSocialEnums.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// What the five records share. PersistirDados stores the row in its own
// transaction and answers true; a value already stored for the company
// answers false silently (the step runs again over the same staging); any
// other failure answers false and, with Avisos, adds an error notice naming
// the kind, the value and the database's message.
class TnMoxImportacaoESocialRelacaoBase {
 public:
  virtual ~TnMoxImportacaoESocialRelacaoBase() = default;
  pl::TnAviso* Avisos = nullptr;  // not owned
  int CodigoEmpresa = 0;
  bool PersistirDados();

 protected:
  // Raises EDuplicadoRelacao when the company already has the value.
  virtual void Gravar() = 0;
  virtual std::string Tipo() const = 0;
  virtual std::string Valor() const = 0;
};

class TnMoxImportacaoESocialEscala : public TnMoxImportacaoESocialRelacaoBase {
 public:
  double QtdHrsSem = 0;
  int TpJornada = 0;
  int TmpParc = 0;
  std::string DscJorn;
  std::string MensagemErro, NomeArquivo, Evento;
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(6);

 protected:
  void Gravar() override;
  std::string Tipo() const override { return "Escala"; }
  std::string Valor() const override { return DscJorn; }
};

class TnMoxImportacaoESocialSindicato : public TnMoxImportacaoESocialRelacaoBase {
 public:
  std::string CnpjSindCategProf;
  std::string MensagemErro, NomeArquivo, Evento;
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(6);
  // Relates the unrelated staged unions that a staged history uses (any
  // company) to the payroll union of the same CNPJ; a failing row is rolled
  // back alone and the others go on.
  static void RelacionamentoAutomaticoSindicato();

 protected:
  void Gravar() override;
  std::string Tipo() const override { return "Sindicato"; }
  std::string Valor() const override { return CnpjSindCategProf; }
};

class TnMoxImportacaoESocialSituacao : public TnMoxImportacaoESocialRelacaoBase {
 public:
  std::string CodigoMotivoAfastamento;

 protected:
  void Gravar() override;
  std::string Tipo() const override { return "Situação"; }
  std::string Valor() const override { return CodigoMotivoAfastamento; }
};

class TnMoxImportacaoESocialResponsavelExame : public TnMoxImportacaoESocialRelacaoBase {
 public:
  std::string CPFResponsavel, NomeResponsavel, NumeroCRM, UFCRM;

 protected:
  void Gravar() override;
  std::string Tipo() const override { return "Responsável Exame"; }
  std::string Valor() const override { return CPFResponsavel; }
};

class TnMoxImportacaoESocialCausaDemissao : public TnMoxImportacaoESocialRelacaoBase {
 public:
  std::string MotivoDesligamento;

 protected:
  void Gravar() override;
  std::string Tipo() const override { return "Causa Demissão"; }
  std::string Valor() const override { return MotivoDesligamento; }
};

}  // namespace staffdesk
