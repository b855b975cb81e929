#pragma once
// The audit run: its parameters, its auditor groups chosen by audit codes,
// the audits they hold and the findings the audits return.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TParams;
class TnFraProgresso;
}  // namespace pl

// Key values of the record a finding is about.
using TnVariantArray = std::vector<pl::Variant>;

// One finding of an audit.
class IAuditoriaResultado {
 public:
  virtual ~IAuditoriaResultado() = default;
  virtual int CodigoEmpresa() const = 0;
  virtual const TnVariantArray& ChaveRegistro() const = 0;
  virtual const std::string& Resultado() const = 0;
};
using TListaResultados = std::vector<std::shared_ptr<IAuditoriaResultado>>;

// One audit: runs one check over the database and keeps its findings.
class IAuditoria {
 public:
  virtual ~IAuditoria() = default;
  virtual std::string Descricao() const = 0;
  // Registered class of the registration screen of a finding's record.
  virtual std::string Cadastro() const = 0;
  virtual const TListaResultados& Resultados() const = 0;
  // Reads the run's parameters, never changes them.
  virtual void Executar(const pl::TParams& AParams) = 0;
  virtual std::string TabelaAuditoria() const = 0;
};
using TListaAuditorias = std::vector<std::shared_ptr<IAuditoria>>;

class TnMoxAuditoriaResult final : public IAuditoriaResultado {
 public:
  TnMoxAuditoriaResult(int ACodigoEmpresa, int AGrupo, std::string ADescricao, TnVariantArray AChaveRegistro);
  int CodigoEmpresa() const override { return FCodigoEmpresa; }
  const TnVariantArray& ChaveRegistro() const override { return FChaveRegistro; }
  const std::string& Resultado() const override { return FDescricao; }
  int Grupo() const { return FGrupo; }

 private:
  int FCodigoEmpresa;
  int FGrupo;
  std::string FDescricao;
  TnVariantArray FChaveRegistro;
};

// What every audit shares: its list of findings.
class TnMoxAuditoriaBase : public IAuditoria {
 public:
  const TListaResultados& Resultados() const override { return FResultados; }

 protected:
  void AddResultado(int empresa, int grupo, std::string mensagem, TnVariantArray chave);
  TListaResultados FResultados;
};

// An audit of a later work: its Executar raises "<Classe>.Executar: não
// disponível ainda", so a selected code is never skipped in silence.
class TnMoxAuditoriaNaoDisponivel : public TnMoxAuditoriaBase {
 public:
  explicit TnMoxAuditoriaNaoDisponivel(std::string classe) : FClasse(std::move(classe)) {}
  std::string Descricao() const override { return FClasse; }
  std::string Cadastro() const override { return {}; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return FClasse; }

 private:
  std::string FClasse;
};

// Base of the auditor groups: the audits of the selected codes, in order.
class TnMoxAuditor {
 public:
  TnMoxAuditor(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso);
  virtual ~TnMoxAuditor();
  TnMoxAuditor(const TnMoxAuditor&) = delete;
  TnMoxAuditor& operator=(const TnMoxAuditor&) = delete;

  virtual void Executar(const pl::TParams& AParams);
  virtual void ExecutarAuditoria(const pl::TParams& AParams, int AIndex);

  TListaAuditorias& Auditorias() { return FAuditorias; }
  const TListaAuditorias& Auditorias() const { return FAuditorias; }
  pl::TnFraProgresso* Progresso() const { return FProgresso; }
  void SetProgresso(pl::TnFraProgresso* p) { FProgresso = p; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string d) { FDescricao = std::move(d); }

 protected:
  // One code of the group's table and the classes of its audits, in order.
  struct TCodigoAuditoria {
    int Codigo;
    std::vector<const char*> Classes;
  };
  // Creates, for each code of the table found in the selection, its audits.
  void CriarAuditorias(std::string_view selecao, const std::vector<TCodigoAuditoria>& tabela);
  // Lets the user interface repaint before each audit (nothing to do headless).
  virtual void ProcessarMensagensPendentes() {}

 private:
  void ExecutarUma(const pl::TParams& AParams, IAuditoria& a);

  TListaAuditorias FAuditorias;
  pl::TnFraProgresso* FProgresso;  // not owned
  std::string FDescricao;
};

// The audit by its class name: the audits built so far, and the seam of the
// others.
std::shared_ptr<IAuditoria> CriarAuditoria(std::string_view classe);

// The audit run.
class TnMoxAuditoria {
 public:
  TnMoxAuditoria();
  ~TnMoxAuditoria();
  TnMoxAuditoria(const TnMoxAuditoria&) = delete;
  TnMoxAuditoria& operator=(const TnMoxAuditoria&) = delete;

  // Appends the group when it holds audits; the run keeps it alive either way.
  void AddAuditor(std::unique_ptr<TnMoxAuditor> AAuditor);
  void Executar();
  void ExecutarAuditoria(int AIndexAuditor, int AIndexAuditoria);
  // The run's 14 parameters, built from its fields.
  std::unique_ptr<pl::TParams> Pegarparametros() const;
  // The parameter set of the Executar under way; none outside one.
  const pl::TParams* ParametrosEmUso() const { return FParams.get(); }

  const std::vector<TnMoxAuditor*>& Auditores() const { return FAuditores; }

  pl::TDateTime CompetIni = 0;
  pl::TDateTime CompetFin = 0;
  pl::TDateTime DataInicialFolha = 0;
  pl::TDateTime DataFinalFolha = 0;
  pl::TDateTime Compet = 0;
  std::string EmpresasContabilizaSim;
  std::string EmpresasContabilizaNao;
  std::string Empresas;
  std::string Filiais;
  int GrupoProcess = 0;
  int CodigoTipoCalc = 0;
  int CodigoPerCalculo = 0;
  bool ListarLancamento = false;
  pl::TnFraProgresso* Progresso = nullptr;  // not owned
  pl::TDateTime DataLimiteDemitidos = 0;

 private:
  std::vector<TnMoxAuditor*> FAuditores;
  std::vector<std::unique_ptr<TnMoxAuditor>> FDonos;  // every group given, added or not
  std::unique_ptr<pl::TParams> FParams;
};
