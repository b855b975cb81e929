#pragma once
// FGTS Digital settings: from which date FGTS Digital applies (competences
// from March 2024; public bodies stay on SEFIP up to December 2024), how a
// company generates its FGTS debits, and the due day 20 of the FGTS taxes.
// A stateless service: callers ask New() for an instance per question.
#include <memory>

#include "platform/core/Variant.h"

class iFGTSDigital {
 public:
  virtual ~iFGTSDigital() = default;
  // True from 1 March 2024 (midnight included), unless the configuration
  // (HabilitaFGTSDigital) fixes it on or off for every competence.
  virtual bool EhFGTSDigital(pl::TDateTime data) = 0;
  // True up to the competence of December 2024 when the legal nature of
  // establishment 1 of the company (0: the active company) begins with "1".
  virtual bool EhOrgaoPublicoParaSefip(pl::TDateTime dataCompet, int codigoEmpresa) = 0;
  virtual pl::TDateTime PegarDataInicioFGTSDigital() = 0;
  // CFGEMPRESAMOX.FORMAGERACAOFGTS; 1 without a row or value.
  virtual int PegarFormaGeracaoFGTS(int codigoEmpresa) = 0;
  // The company's stored mode differs from the one given.
  virtual bool TemDifFormaGeracao(int codigoEmpresa, int formaGeracaoFGTS) = 0;
  // The processing-group value of a form as an integer above 0.
  virtual bool EhGrupoProcessamento(const pl::Variant& codGrupoProcessamento) = 0;
  // Moves the due day of the FGTS taxes (group "4.01") to the 20th and
  // regenerates their due dates of March to December 2024.
  virtual void VerificaDiaVencimento() = 0;
};

class TnMoxUtilFGTSDigital final : public iFGTSDigital {
 public:
  static constexpr int kFormaGeracaoPadrao = 1;
  static constexpr int kFormaGeracaoPorEstab = 2;
  static constexpr int kDiaVencimentoFGTSDigital = 20;
  static constexpr const char* kGrupoImpostoFGTS = "4.01";

  static std::shared_ptr<iFGTSDigital> New();

  bool EhFGTSDigital(pl::TDateTime data) override;
  bool EhOrgaoPublicoParaSefip(pl::TDateTime dataCompet, int codigoEmpresa) override;
  pl::TDateTime PegarDataInicioFGTSDigital() override;
  int PegarFormaGeracaoFGTS(int codigoEmpresa) override;
  bool TemDifFormaGeracao(int codigoEmpresa, int formaGeracaoFGTS) override;
  bool EhGrupoProcessamento(const pl::Variant& codGrupoProcessamento) override;
  void VerificaDiaVencimento() override;

 private:
  void AtualizaDiaVencimento(int codigoImposto, int variacaoImposto);
  void RecalcularVencimentos(int codigoImposto, int variacaoImposto);
};
