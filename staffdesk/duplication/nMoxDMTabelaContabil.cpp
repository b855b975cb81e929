#include "staffdesk/duplication/nMoxDMTabelaContabil.h"

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

void CopiarLinhas(TnClientDataSet& origem, TnClientDataSet& destino) {
  destino.Close();
  destino.FieldDefs().Clear();
  for (int i = 0; i < origem.FieldCount(); ++i) {
    const TField& f = *origem.Fields(i);
    destino.AddField(f.FieldName(), f.DataType(), f.Size());
  }
  destino.CreateDataSet();
  destino.SetLogChanges(false);
  for (origem.First(); !origem.Eof(); origem.Next()) {
    destino.Append();
    for (int i = 0; i < origem.FieldCount(); ++i) destino.Fields(i)->SetValue(origem.Fields(i)->AsVariant());
    destino.Post();
  }
  destino.SetLogChanges(true);
  destino.MergeChangeLog();
  destino.First();
}

}  // namespace

void TnMoxDMTabelaContabil::Preparar(std::string_view, std::string_view filtro) {
  filtro_ = std::string(filtro);
  auto q = ExecutarSQL(
      "select CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, DESCRTABCTB, TIPOLCTO, NIVELLCTODEBITO, "
      "NIVELLCTOCREDITO "
      "from TABELACONTABIL" +
      (Trim(filtro_).empty() ? std::string() : " where " + filtro_) +
      " order by CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB");
  CopiarLinhas(*q, dados_);
}

void TnMoxDMTabelaContabil::Atualizar(std::string_view, int) {
  if (dados_.Active()) Preparar({}, filtro_);
}

void TnMoxDMTabCtbBase::AfterConstruction() { dados_.SetName(Tabela()); }

void TnMoxDMTabCtbBase::Abrir() {
  auto q = ExecutarSQL(std::string("select * from ") + Tabela() + " order by " + [this] {
    std::string ordem = Chave();
    for (char& c : ordem)
      if (c == ';') c = ',';
    return ordem;
  }());
  CopiarLinhas(*q, dados_);
  dados_.SetIndexFieldNames(Chave());
}

void TnMoxDMTabCtbBase::Atualizar(std::string_view, int) {
  if (dados_.Active() && dados_.GetChangeCount() == 0) Abrir();
}

int TnMoxDMTabCtbBase::ApplyUpdates(int maxErros) {
  ultimoErro_.clear();
  const std::vector<TRowChange> mudancas = dados_.GetChanges();
  if (mudancas.empty()) return 0;
  std::vector<std::string> chave;
  for (const std::string& c : StrToStrArray(Chave(), ";")) chave.push_back(UpperCase(Trim(c)));
  std::vector<int> posChave;
  std::vector<int> posDemais;
  for (int i = 0; i < dados_.FieldCount(); ++i) {
    const std::string nome = UpperCase(dados_.Fields(i)->FieldName());
    bool ehChave = false;
    for (const std::string& c : chave) ehChave = ehChave || c == nome;
    (ehChave ? posChave : posDemais).push_back(i);
  }
  auto nome = [this](int i) { return dados_.Fields(i)->FieldName(); };
  std::string onde;
  for (int i : posChave)
    onde += std::string(onde.empty() ? " where " : " and ") + nome(i) + " = :K" + nome(i);
  std::string insercao = std::string("insert into ") + Tabela() + " (";
  std::string valores;
  for (int i = 0; i < dados_.FieldCount(); ++i) {
    insercao += (i ? ", " : "") + nome(i);
    valores += std::string(i ? ", " : "") + ":" + nome(i);
  }
  insercao += ") values (" + valores + ")";
  std::string alteracao = std::string("update ") + Tabela() + " set ";
  for (std::size_t k = 0; k < posDemais.size(); ++k)
    alteracao += (k ? ", " : "") + nome(posDemais[k]) + " = :" + nome(posDemais[k]);
  alteracao += onde;
  const std::string exclusao = std::string("delete from ") + Tabela() + onde;
  try {
    TTransacao transacao;
    for (const TRowChange& m : mudancas) {
      std::vector<Variant> v;
      switch (m.kind) {
        case TRowChange::Inserted:
          ExecutarSQLDireto(insercao, Variant(m.newValues));
          break;
        case TRowChange::Modified:
          for (int i : posDemais) v.push_back(m.newValues[static_cast<std::size_t>(i)]);
          for (int i : posChave) v.push_back(m.oldValues[static_cast<std::size_t>(i)]);
          ExecutarSQLDireto(alteracao, Variant(v));
          break;
        case TRowChange::Deleted:
          for (int i : posChave) v.push_back(m.oldValues[static_cast<std::size_t>(i)]);
          ExecutarSQLDireto(exclusao, Variant(v));
          break;
      }
    }
    transacao.Commit();
  } catch (const std::exception& e) {
    ultimoErro_ = e.what();
    // Nothing was written: the caller decides on its error count.
    (void)maxErros;
    return 1;
  }
  dados_.MergeChangeLog();
  return 0;
}

PL_REGISTER_CLASS(TnMoxDMTabelaContabil);
PL_REGISTER_CLASS(TnMoxDMTabCtbEmp);
PL_REGISTER_CLASS(TnMoxDMTabCtbLocalCtb);

}  // namespace staffdesk
