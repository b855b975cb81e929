/*
 * Turns a choice of tables and fields into one SELECT, growing the joined set outward from the
 * first table. The consultation owns the data modules, and the join list holds plain pointers to
 * them, so it must not outlive the consultation. GerarSQL collects links, writes the field list,
 * joins until no link brings in a new table, then appends the WHERE text from its hook. Names are
 * validated when modules and links are created, because they are later pasted into the SQL
 * unquoted.
 */
#include "platform/screens/ConstrutorConsulta.h"

#include <set>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

TnDMConsulta::TnDMConsulta(std::string nomeClasse, std::string alias, std::string tipo, std::string nomeTabela,
                           std::vector<std::string> campos, std::vector<std::string> camposSelecionados)
    : classe_(std::move(nomeClasse)),
      alias_(std::move(alias)),
      tipo_(std::move(tipo)),
      tabela_(std::move(nomeTabela)),
      campos_(std::move(campos)),
      selecionados_(std::move(camposSelecionados)) {
  // Alias, table and fields go into the SQL text as they are, so a bad name must fail here; class
  // and kind serve for lookups and messages.
  ValidarIdentificadorSQL(alias_);
  ValidarIdentificadorSQL(tabela_);
  for (const auto& c : campos_) ValidarIdentificadorSQL(c);
  for (const auto& c : selecionados_) {
    ValidarIdentificadorSQL(c);
    // The comparison ignores case, but the field keeps the spelling of the selection in the SQL.
    if (!FindCampo(c)) throw Exception("O campo \"" + c + "\" não pertence à tabela " + tabela_ + ".");
  }
}

bool TnDMConsulta::FindCampo(std::string_view campo) const {
  for (const auto& c : campos_)
    if (SameText(c, campo)) return true;
  return false;
}

TnDMConsulta& TnConsultaPersonalizada::AddDM(std::string nomeClasse, std::string alias, std::string tipo,
                                             std::string nomeTabela, std::vector<std::string> campos,
                                             std::vector<std::string> camposSelecionados) {
  // Aliases must differ because they qualify every field in the statement; the same class may be
  // added again under another alias.
  for (const auto& d : dms_)
    if (SameText(d->Alias(), alias)) throw Exception("Apelido repetido na consulta: " + alias);
  dms_.push_back(std::make_unique<TnDMConsulta>(std::move(nomeClasse), std::move(alias), std::move(tipo),
                                                std::move(nomeTabela), std::move(campos),
                                                std::move(camposSelecionados)));
  // The module is held by pointer, so this reference survives later additions to the list.
  return *dms_.back();
}

// With several modules of the same class and kind, the first one added is returned.
TnDMConsulta* TnConsultaPersonalizada::FindDM(std::string_view nomeClasse, std::string_view tipo) const {
  for (const auto& d : dms_)
    if (SameText(d->ClassName(), nomeClasse) && SameText(d->Tipo(), tipo)) return d.get();
  return nullptr;
}

std::vector<std::string> SepararCampos(std::string_view lista) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  // The bound is inclusive, so an empty list or a trailing ";" yields one last blank part, which
  // is dropped: "A; B;" gives A and B.
  while (ini <= lista.size()) {
    std::size_t fim = lista.find(';', ini);
    if (fim == std::string_view::npos) fim = lista.size();
    std::string parte = Trim(lista.substr(ini, fim - ini));
    if (!parte.empty()) r.push_back(parte);
    ini = fim + 1;
  }
  return r;
}

// Builds a link whose fields pair up by position. Both modules must be non-null, which Add and
// Insert check first.
TnJoinLigacao TnListaJoin::Montar(TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view c1, std::string_view c2) {
  TnJoinLigacao l{dm1, dm2, SepararCampos(c1), SepararCampos(c2)};
  // "A;B" against "C;" is refused, as two fields cannot pair with one; two empty lists are refused
  // too, since they would leave an ON without a condition.
  if (l.Campos1.empty() || l.Campos1.size() != l.Campos2.size())
    throw Exception("Campos de ligação inválidos entre " + dm1->ClassName() + " e " + dm2->ClassName() + ".");
  for (const auto& c : l.Campos1) ValidarIdentificadorSQL(c);
  for (const auto& c : l.Campos2) ValidarIdentificadorSQL(c);
  return l;
}

void TnListaJoin::Add(TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view campos1, std::string_view campos2) {
  if (!dm1 || !dm2) return;
  links_.push_back(Montar(dm1, dm2, campos1, campos2));
}

void TnListaJoin::Insert(int indice, TnDMConsulta* dm1, TnDMConsulta* dm2, std::string_view campos1,
                         std::string_view campos2) {
  if (!dm1 || !dm2) return;
  // An index out of range appends: with three links, -1 or 9 both become 3.
  if (indice < 0 || indice > Count()) indice = Count();
  links_.insert(links_.begin() + indice, Montar(dm1, dm2, campos1, campos2));
}

bool TnListaJoin::ContemAlgumJoin(const TnDMConsulta* dm) const {
  for (const auto& l : links_)
    if (l.DM1 == dm || l.DM2 == dm) return true;
  return false;
}

TnConstrutorConsultaPersonalizada::TnConstrutorConsultaPersonalizada(TnConsultaPersonalizada& consulta,
                                                                     TnpqDovodOroza* painel)
    : consulta_(consulta), painel_(painel) {}

TnConstrutorConsultaPersonalizada::~TnConstrutorConsultaPersonalizada() = default;

void TnConstrutorConsultaPersonalizada::OnIncluirJoinLigacao(TnListaJoin& joins, std::string_view tipo) {
  // FindDM gives null for a class the consultation does not use, and Add then skips that link
  // without checking its fields.
  for (const auto& l : consulta_.Ligacoes())
    joins.Add(consulta_.FindDM(l.Classe1, tipo), consulta_.FindDM(l.Classe2, tipo), l.Campos1, l.Campos2);
}

void TnConstrutorConsultaPersonalizada::CriarParametros() {
  if (painel_) OnCriarParametrosProcesso();
}

std::string TnConstrutorConsultaPersonalizada::GerarSQL() {
  if (consulta_.Count() == 0) throw Exception("A consulta não possui tabelas.");
  TnListaJoin joins;
  OnIncluirJoinLigacao(joins, consulta_.Tipo);

  std::string campos;
  for (int i = 0; i < consulta_.Count(); ++i)
    for (const auto& c : consulta_.DM(i).CamposSelecionados())
      campos += (campos.empty() ? "" : ", ") + consulta_.DM(i).Alias() + "." + c;

  const TnDMConsulta& raiz = consulta_.DM(0);
  std::string sql = "SELECT " + campos + " FROM " + raiz.GetNomeTabela() + " " + raiz.Alias();
  std::set<const TnDMConsulta*> presentes{&raiz};
  // Marks links already dealt with, so that repeated passes neither join a table twice nor look at
  // them again.
  std::vector<bool> usado(joins.Count(), false);
  // Passes repeat while one of them joined a table, so links may come in an awkward order. With
  // root A and links B-C, A-B, the first pass skips B-C and joins B, the second joins C, and the
  // third finds nothing and ends the loop.
  for (bool avancou = true; avancou;) {
    avancou = false;
    for (int i = 0; i < joins.Count(); ++i) {
      if (usado[i]) continue;
      const TnJoinLigacao& l = joins.Link(i);
      bool tem1 = presentes.count(l.DM1) != 0, tem2 = presentes.count(l.DM2) != 0;
      // Both tables are already in the text, so this link adds no further condition.
      if (tem1 && tem2) {
        usado[i] = true;
        continue;
      }
      // Neither side is reachable yet; the link stays unused for a later pass.
      if (!tem1 && !tem2) continue;
      // A link works in either direction: whichever side is absent becomes the joined table, and
      // the field lists swap along with it.
      const TnDMConsulta& novo = tem1 ? *l.DM2 : *l.DM1;
      const TnDMConsulta& outro = tem1 ? *l.DM1 : *l.DM2;
      const auto& camposNovo = tem1 ? l.Campos2 : l.Campos1;
      const auto& camposOutro = tem1 ? l.Campos1 : l.Campos2;
      std::string on;
      for (std::size_t k = 0; k < camposNovo.size(); ++k)
        on += (k ? " and " : "") + novo.Alias() + "." + camposNovo[k] + " = " + outro.Alias() + "." + camposOutro[k];
      // The hook runs before the text is added, so its conditions land in the ON clause. In a LEFT
      // JOIN they limit the matches without dropping rows of the tables before it.
      OnIncluirFiltroAdicionalJoin(novo, outro, on);
      sql += " LEFT JOIN " + novo.GetNomeTabela() + " " + novo.Alias() + " ON " + on;
      presentes.insert(&novo);
      usado[i] = true;
      avancou = true;
    }
  }
  // A table no link reached would leave its fields in the SELECT without a source, so the query is
  // refused.
  for (int i = 0; i < consulta_.Count(); ++i)
    if (!presentes.count(&consulta_.DM(i)))
      throw Exception("Não foi possível ligar a tabela " + consulta_.DM(i).GetNomeTabela() +
                      " às demais tabelas da consulta.");

  std::string where;
  OnIncluirWhereAdicional(consulta_.Tipo, where);
  return sql + where;
}

}  // namespace pl
