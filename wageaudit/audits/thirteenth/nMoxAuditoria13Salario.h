#pragma once
// The audits of the group "13º Salário": the advance (301), the events
// missing from the advance's discount base (302), the twelfths lost through
// absences (303) and the work-accident leaves without their 13th-salary
// event (304).
#include <memory>
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

class TCalculoConsulta;

class TnMoxAuditoria13SalarioAdiantamento : public TnMoxAuditoriaBase {
 public:
  std::string Descricao() const override { return "Adiantamentos"; }
  std::string Cadastro() const override { return {}; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TnMoxAuditoria13SalarioAdiantamento"; }
};

class TnMoxAuditoria13SalarioEventoFaltante : public TnMoxAuditoriaBase {
 public:
  std::string Descricao() const override { return "Eventos na base do desconto do 13° Adiantamento"; }
  std::string Cadastro() const override { return "TnMoxDMEvento"; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TnMoxAuditoria13SalarioEventoFaltante"; }
};

class TMoxAuditoria13SalarioPerdaDeAvoPorFalta : public TnMoxAuditoriaBase {
 public:
  TMoxAuditoria13SalarioPerdaDeAvoPorFalta();
  ~TMoxAuditoria13SalarioPerdaDeAvoPorFalta() override;
  std::string Descricao() const override { return "Perda de avo por falta"; }
  std::string Cadastro() const override { return {}; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TMoxAuditoria13SalarioPerdaDeAvoPorFalta"; }

 private:
  // Absence days of a row of the second query, from the consultation.
  int DiasDeAfastamento(int empresa, int contrato, int periodo, pl::TDateTime inicio, pl::TDateTime fim,
                        pl::TDateTime compet);
  std::unique_ptr<TCalculoConsulta> CalculoConsulta;
};

class TnMoxAuditoria13SalarioAfastPorAcidTrabalho : public TnMoxAuditoriaBase {
 public:
  std::string Descricao() const override { return "Afastamento por Acidente de Trabalho"; }
  std::string Cadastro() const override { return {}; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TnMoxAuditoria13SalarioAfastPorAcidTrabalho"; }
};
