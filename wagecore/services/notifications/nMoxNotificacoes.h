#pragma once
// Personnel notifications of the payroll: the manager that creates the
// twenty checks, loads the configuration of the employee's company and
// orders the rows; the filter that ties a run of the checks to one
// calculation container; the check base and the employee result row.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/screens/BaseNotificacoes.h"

class TCalculoContainer;
class TnMoxGerenteNotificacao;

// Ties a run of the checks to a container: its company, employee and cursors.
class TnMoxNotFiltroContainer : public pl::TnNotFiltro {
 public:
  explicit TnMoxNotFiltroContainer(TCalculoContainer* container) : FContainer(container) {}
  TCalculoContainer* FContainer;  // not owned
};

// The values a check compares to tell a row it already added (the
// duplicate rule), written one after the other into a text.
class TnChaveNotificacao {
 public:
  TnChaveNotificacao& operator<<(int v);
  TnChaveNotificacao& operator<<(double v);  // dates and reals, exactly
  TnChaveNotificacao& operator<<(std::string_view v);
  const std::string& Texto() const noexcept { return texto_; }

 private:
  std::string texto_;
};

// A payroll result row: tells the values its check compares.
class INotificacaoMox {
 public:
  virtual ~INotificacaoMox() = default;
  virtual void Chave(TnChaveNotificacao& chave) const = 0;
};

// Base of the payroll checks.
class TnMoxNotChecagem : public pl::TnNotChecagem {
 public:
  TnMoxGerenteNotificacao* GetGerente() const;
  void SetGerente(pl::TnGerenteNotificacao* g) override { pl::TnNotChecagem::SetGerente(g); }
  // The base captions and those of the employee row.
  void CarregarDescrPropriedade() override;
  // The day-list rule: true when the reference date less one of the listed
  // days falls in the manager's period (with `continuado`, also before it).
  bool Notificar(std::string_view qtdDiasAntes, pl::TDateTime data, bool continuado) const;
  // Ascending by the whole number each text holds (0 when none).
  static void OrdenarQtdDiasAntes(std::vector<std::string>& dias);

 protected:
  // Records the check as the row's producer, writes its title and adds the
  // row to the manager unless a row of the same class, company, employee
  // and compared values is there already; false (row dropped) then.
  bool Adicionar(std::unique_ptr<pl::TnNotNotificacaoEmp> linha);
};

// A result row about one employee.
class TnMoxNotNotificacaoFunc : public pl::TnNotNotificacaoEmp, public INotificacaoMox {
 public:
  TnMoxNotNotificacaoFunc() = default;
  // Company from the manager, employee from its container and employee cursor.
  explicit TnMoxNotNotificacaoFunc(TnMoxGerenteNotificacao& gerente);
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  int Contrato() const override { return CodigoFuncContr; }
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoFuncContr = 0;
  std::string NomeFunc;
};

// Row of the union base-date check: about a union, not an employee.
class TnMoxNotNotificacaoDataSindicatoCateg : public pl::TnNotNotificacaoEmp, public INotificacaoMox {
 public:
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoSind = 0;
  std::string NomeSind;
  std::string DtBase;
};

class TnMoxGerenteNotificacao : public pl::TnGerenteNotificacao {
 public:
  TnMoxGerenteNotificacao();
  ~TnMoxGerenteNotificacao() override;

  // The twenty checks, in their fixed order.
  void CriarChecagens();
  // The configuration of the first filter's company; any failure is
  // reported as the one message of the notifications settings.
  void CarregarConfiguracoes() override;
  // By company, check title and employee (or union), each compared as text.
  void Ordenar() override;

  TCalculoContainer* GetContainer() const noexcept { return FContainer; }
  void SetContainer(TCalculoContainer* c) noexcept { FContainer = c; }

  // Settings of the loaded company (see CarregarConfiguracoes).
  bool FNotFerias = false;
  bool FNotExamePeriodicos = false;
  bool FNotVencExameMed = false;
  bool FNotVencContratExp = false;
  bool FNotCNHContnuada = false;
  bool FNotSegVidaContinuada = false;
  bool FNotHistEfetivacao = false;
  bool FNotExameRetTrabalho = false;
  bool FNotExameMudFuncao = false;
  bool FNotExameContinuado = false;
  bool FNotVencCNH = false;
  bool FNotVencSegVida = false;
  bool FNotAvisaProgFerias = false;
  std::string FNotExameQtdDiasAntes;
  std::string FNotCNHQtdDiasAntes;
  std::string FNotSegVidaQtdDiasAntes;
  std::string FNotBaseAvisos;
  int FNotConsidContratoExp = 0;
  std::string FNotPeriodosAvisar;
  TCalculoContainer* FContainer = nullptr;  // not owned
  std::string FNotFeriasQtdDiasAntes;
  int FCodigoEmpresa = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  pl::TDateTime FCompet = 0;
  std::string FNomeEmpresa;
  bool FNotFaltaDoc = false;
  bool FNotFaltaDocDepend = false;
  bool FNotEvento = false;
  bool FNoteEstab = false;
  bool FNotAvPrevProp = false;
  bool FNotPerConflit = false;
  bool FNot30AntDataBase = false;
  bool FNotRetAfast = false;
  std::string FNotRetAfastQtdDiasAntes;
  bool FNotDebitoFolha = false;
  std::string FNotProgFeriasQtdDiasAntes;
  std::string FNotVenContExpQtdDiasAntes;
  bool FNotAvisoPrevio = false;
  std::string FNotAvisoPrevioQtdDiasAntes;
  bool FNotAvisoPrevioRescisaoCalc = false;
  bool FNotDataSindicatoCateg = false;
  std::string FNotDataSindcatQtdDiasAntes;

 private:
  friend class TnMoxNotChecagem;
  // Adds the row unless an equal one is there (see TnMoxNotChecagem::Adicionar).
  bool AdicionarSemDuplicar(std::unique_ptr<pl::TnNotNotificacaoEmp> linha);
  void LerConfiguracoes();
  void HabilitarChecagens();

  // Keys of the rows in the result list (class, company, employee and the
  // compared values), as of `chavesLinhas_` rows.
  std::unordered_set<std::string> chaves_;
  int chavesLinhas_ = 0;
};
