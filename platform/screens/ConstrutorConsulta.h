#pragma once
// Custom consultations: the user picks registered data modules (tables) and
// their fields; the builder turns the choice into one SELECT, calling hooks a
// module overrides while it assembles the join links, the join conditions,
// the WHERE clause and the parameter panel.
//
// SQL assembled by GerarSQL:
//   SELECT <alias.field, ...> FROM <first table> <alias>
//     LEFT JOIN <table> <alias> ON <alias.f2 = other.f1 and ...><extra join text>
//     ...
//   <WHERE text>
// Tables are joined following the join links in list order: a link whose one
// side is already in the text brings in the other side. Table names, aliases
// and fields are checked as plain identifiers; values come only through
// hooks that write typed literals.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pl {

class TnpqDovodOroza;

// Kind of the registration tables.
inline constexpr const char* kTipoDMCadastro = "Cadastro";

// A data module taking part in a consultation.
class TnDMConsulta {
 public:
  TnDMConsulta(std::string nomeClasse, std::string alias, std::string tipo, std::string nomeTabela,
               std::vector<std::string> campos, std::vector<std::string> camposSelecionados = {});

  const std::string& ClassName() const { return classe_; }
  const std::string& Alias() const { return alias_; }
  const std::string& Tipo() const { return tipo_; }
  const std::string& GetNomeTabela() const { return tabela_; }
  // The table has the field (case ignored).
  bool FindCampo(std::string_view campo) const;
  // Fields shown by the consultation; every field when none was chosen.
  const std::vector<std::string>& CamposSelecionados() const {
    return selecionados_.empty() ? campos_ : selecionados_;
  }

 private:
  std::string classe_, alias_, tipo_, tabela_;
  std::vector<std::string> campos_, selecionados_;
};

// The consultation: its data modules, in the order chosen (the first one is
// the FROM table).
class TnConsultaPersonalizada {
 public:
  // The consultation takes no process parameters (emission date ...).
  bool NaoCriarParametrosProcesso = false;
  // The kind handed to the join and WHERE hooks.
  std::string Tipo = kTipoDMCadastro;

  TnDMConsulta& AddDM(std::string nomeClasse, std::string alias, std::string tipo, std::string nomeTabela,
                      std::vector<std::string> campos, std::vector<std::string> camposSelecionados = {});
  // The data module of that class and kind (case ignored), nullptr when absent.
  TnDMConsulta* FindDM(std::string_view nomeClasse, std::string_view tipo) const;
  bool UsaDM(std::string_view nomeClasse, std::string_view tipo) const { return FindDM(nomeClasse, tipo) != nullptr; }
  int Count() const { return static_cast<int>(dms_.size()); }
  TnDMConsulta& DM(int i) const { return *dms_.at(i); }

  // Links the registered data modules declare between their classes; the
  // builder's own join step adds those whose modules the consultation uses.
  struct TLigacao {
    std::string Classe1, Classe2, Campos1, Campos2;
  };
  void AddLigacao(std::string classe1, std::string classe2, std::string campos1, std::string campos2) {
    ligacoes_.push_back({std::move(classe1), std::move(classe2), std::move(campos1), std::move(campos2)});
  }
  const std::vector<TLigacao>& Ligacoes() const { return ligacoes_; }

 private:
  std::vector<std::unique_ptr<TnDMConsulta>> dms_;
  std::vector<TLigacao> ligacoes_;
};

// A join link: fields of the first module equal to the fields of the second.
struct TnJoinLigacao {
  TnDMConsulta* DM1 = nullptr;
  TnDMConsulta* DM2 = nullptr;
  std::vector<std::string> Campos1;
  std::vector<std::string> Campos2;
};

// "A;B;" -> {"A", "B"} (blank parts dropped).
std::vector<std::string> SepararCampos(std::string_view lista);

class TnListaJoin {
 public:
  // Appends a link; fields as ";"-separated lists. Nothing when a module is
  // absent (the consultation does not use it). Raises when the lists differ
  // in length.
  void Add(TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view campos1, std::string_view campos2);
  // The same, at position `indice` (0: the front).
  void Insert(int indice, TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view campos1, std::string_view campos2);
  // The module already takes part in a link.
  bool ContemAlgumJoin(const TnDMConsulta* dm) const;
  int Count() const { return static_cast<int>(links_.size()); }
  const TnJoinLigacao& Link(int i) const { return links_.at(i); }
  const std::vector<TnJoinLigacao>& Links() const { return links_; }

 private:
  static TnJoinLigacao Montar(TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view c1, std::string_view c2);
  std::vector<TnJoinLigacao> links_;
};

class TnConstrutorConsultaPersonalizada {
 public:
  // `painel` may be null (no parameter panel).
  TnConstrutorConsultaPersonalizada(TnConsultaPersonalizada& consulta, TnpqDovodOroza* painel);
  virtual ~TnConstrutorConsultaPersonalizada();

  // Runs once the object is built (Criar does it).
  virtual void AfterConstruction() {}

  template <class T, class... A>
  static std::unique_ptr<T> Criar(A&&... args) {
    auto r = std::make_unique<T>(std::forward<A>(args)...);
    r->AfterConstruction();
    return r;
  }

  TnConsultaPersonalizada& Consulta() const { return consulta_; }
  TnpqDovodOroza* Painel() const { return painel_; }

  // Adds the process parameters to the panel (nothing without a panel).
  void CriarParametros();
  // The consultation's SQL text.
  std::string GerarSQL();

 protected:
  // --- hooks, in assembly order; overrides call the inherited one first ---
  virtual void OnCriarParametrosProcesso() {}
  // The join links of the modules of kind `tipo`; the base adds the
  // consultation's declared links.
  virtual void OnIncluirJoinLigacao(TnListaJoin& joins, std::string_view tipo);
  // Extra conditions appended to the ON text of `dmJoin`, joined to `outro`.
  virtual void OnIncluirFiltroAdicionalJoin(const TnDMConsulta& dmJoin, const TnDMConsulta& outro,
                                            std::string& join) {}
  // Extra WHERE conditions for the modules of kind `tipo`; `where` is either
  // empty or starts with " where ".
  virtual void OnIncluirWhereAdicional(std::string_view tipo, std::string& where) {}

 private:
  TnConsultaPersonalizada& consulta_;
  TnpqDovodOroza* painel_;
};

}  // namespace pl
