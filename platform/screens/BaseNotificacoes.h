#pragma once
// Notification framework: a manager owns a list of checks, a list of filters
// that say whose data the checks look at, and the result rows the checks
// add. The rows are shown in a notice tree (Show) or, per check, in a result
// dataset whose columns are the rows' published properties (GerarCDS).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnAviso;
class TnClientDataSet;
class TnGerenteNotificacao;
class TnNotChecagem;

// A published property of a result row.
struct TnPropriedadeNotificacao {
  std::string Nome;
  Variant Valor;  // Null for an empty date or value
};
using TnPropriedadesNotificacao = std::vector<TnPropriedadeNotificacao>;

// Owning list in insertion order.
template <class T>
class TnListaNotificacao {
 public:
  using Item = std::unique_ptr<T>;
  explicit TnListaNotificacao(std::function<void(T&)> aoAdicionar = {})
      : aoAdicionar_(std::move(aoAdicionar)) {}
  T& Add(Item item) {
    T& ref = *item;
    itens_.push_back(std::move(item));
    if (aoAdicionar_) aoAdicionar_(ref);
    return ref;
  }
  T& Get(int i) const { return *itens_.at(static_cast<std::size_t>(i)); }
  int Count() const noexcept { return static_cast<int>(itens_.size()); }
  void Clear() noexcept { itens_.clear(); }
  std::vector<Item>& Itens() noexcept { return itens_; }
  const std::vector<Item>& Itens() const noexcept { return itens_; }

 private:
  std::vector<Item> itens_;
  std::function<void(T&)> aoAdicionar_;
};

// Says whose data a run of the checks looks at; the payroll filters carry it.
class TnNotFiltro {
 public:
  virtual ~TnNotFiltro();
};

// A result row.
class TnNotNotificacao {
 public:
  virtual ~TnNotNotificacao();
  // Published properties, those of the base classes first.
  virtual void Propriedades(TnPropriedadesNotificacao& props) const;
  // The contract the row is about, 0 for none (notice tree).
  virtual int Contrato() const { return 0; }
  TnNotChecagem* Checagem = nullptr;  // the check that produced the row
};

// A result row about a company.
class TnNotNotificacaoEmp : public TnNotNotificacao {
 public:
  void Propriedades(TnPropriedadesNotificacao& props) const override;
  int CodigoEmpresa = 0;
  std::string NomeEmpresa;
};

class TnNotChecagem {
 public:
  TnNotChecagem();
  virtual ~TnNotChecagem();
  TnNotChecagem(const TnNotChecagem&) = delete;
  TnNotChecagem& operator=(const TnNotChecagem&) = delete;

  bool GetHabilitado() const noexcept { return habilitado_; }
  void SetHabilitado(bool v) noexcept { habilitado_ = v; }
  // Title of the check's group of rows.
  const std::string& GetTitulo() const noexcept { return titulo_; }
  void SetTitulo(std::string titulo) { titulo_ = std::move(titulo); }
  TnGerenteNotificacao* GetGerenteBase() const noexcept { return gerente_; }
  virtual void SetGerente(TnGerenteNotificacao* g) { gerente_ = g; }

  // Fills the caption list (name = caption); the base empties both lists.
  virtual void CarregarDescrPropriedade();
  // Looks at the data the filter names and adds rows to the manager.
  virtual void Executar(TnNotFiltro& filtro);
  // Fills the result dataset from the manager's rows of this check; without
  // rows the check has no dataset.
  virtual void EnviarParaCDS();
  // Caption of a property, the name itself when none was given.
  virtual std::string PegarDescrPropriedade(std::string_view nome) const;
  // Display format of a property, "" when none was given.
  virtual std::string PegarDisplayFormat(std::string_view nome) const;

  TnClientDataSet* GetResultado() const noexcept { return resultado_.get(); }
  const std::vector<std::pair<std::string, std::string>>& DescrPropriedades() const noexcept {
    return descr_;
  }

 protected:
  void AddDescrPropriedade(std::string nome, std::string descricao);
  void AddDisplayFormat(std::string nome, std::string formato);

 private:
  bool habilitado_ = false;
  std::string titulo_;
  TnGerenteNotificacao* gerente_ = nullptr;
  std::vector<std::pair<std::string, std::string>> descr_;
  std::vector<std::pair<std::string, std::string>> formatos_;
  std::unique_ptr<TnClientDataSet> resultado_;
};

class TnGerenteNotificacao {
 public:
  TnGerenteNotificacao();
  virtual ~TnGerenteNotificacao();
  TnGerenteNotificacao(const TnGerenteNotificacao&) = delete;
  TnGerenteNotificacao& operator=(const TnGerenteNotificacao&) = delete;

  // Adding a check makes this manager its owner.
  TnListaNotificacao<TnNotChecagem>& GetChecagens() noexcept { return checagens_; }
  TnListaNotificacao<TnNotFiltro>& GetFiltros() noexcept { return filtros_; }
  TnListaNotificacao<TnNotNotificacao>& GetNotificacoes() noexcept { return notificacoes_; }
  const TnListaNotificacao<TnNotChecagem>& GetChecagens() const noexcept { return checagens_; }
  const TnListaNotificacao<TnNotNotificacao>& GetNotificacoes() const noexcept { return notificacoes_; }

  // Display context set by the caller: 1 calculation run, 0 consultation,
  // 2 consultation in selection-filter mode.
  std::uint8_t GetContexto() const noexcept { return contexto_; }
  void SetContexto(std::uint8_t c) noexcept { contexto_ = c; }

  virtual void CarregarConfiguracoes();
  virtual void Ordenar();
  // Every enabled check, in list order, with every filter.
  virtual void Executar();
  // The rows into the notice tree: each under its check's title, its
  // properties as "caption: value" joined by " | ", with company and contract.
  virtual void Show(TnAviso& aviso) const;
  // The same for the rows from position `primeiro` on (those added since
  // the count of rows was `primeiro`).
  void Show(TnAviso& aviso, int primeiro) const;
  // Each check's result dataset from its rows.
  void GerarCDS();

 private:
  TnListaNotificacao<TnNotChecagem> checagens_;
  TnListaNotificacao<TnNotFiltro> filtros_;
  TnListaNotificacao<TnNotNotificacao> notificacoes_;
  std::uint8_t contexto_ = 0;
};

// Display text of a property value: dates dd/mm/yyyy, numbers with the
// format given (or plain), texts as they are; "" for no value.
std::string TextoValorNotificacao(const Variant& valor, std::string_view formato = {});

}  // namespace pl
