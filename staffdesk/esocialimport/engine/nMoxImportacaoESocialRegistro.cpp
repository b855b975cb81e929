#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

#include <exception>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

namespace staffdesk {

bool TnMoxImportacaoESocialRegistro::GravarEmTransacao(const std::function<void()>& gravar) {
  std::string causa;
  try {
    pl::TnDMConexao* con = pl::nDMConexao();
    if (con && con->InTransaction(1)) {
      // Inside a batch: this record's rows under a save point of their own,
      // so its failure undoes them only and the batch goes on.
      pl::TSavePoint ponto(con);
      gravar();
      ponto.Liberar();
      return true;
    }
    pl::TTransacao t(con, 1);
    // Alone (not in a batch, which holds it already): the company's staging lock first.
    if (const int empresa = EmpresaDaTrava(); empresa > 0) TravarImportacaoEmpresa(empresa);
    gravar();
    t.Commit();
    return true;
  } catch (const std::exception& e) {
    causa = e.what();
  } catch (...) {
    causa = "erro desconhecido";
  }
  MensagemErro = "Não foi possível importar o XML: " + NomeArquivo + " Evento: " + Evento + " " + causa;
  if (Avisos) Avisos->AddInformacao(MensagemErro);
  return false;
}

std::string ChaveComparavel(std::string_view texto) {
  std::string r(texto);
  while (!r.empty() && r.back() == ' ') r.pop_back();
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::set<std::pair<int, std::string>> ChavesGravadas(std::string_view sql,
                                                    const std::map<int, std::vector<std::string>>& porEmpresa) {
  std::set<std::pair<int, std::string>> r;
  const pl::TnDMConexao* con = pl::nDMConexao();
  // Firebird 3 reads an "IN" list on the second column of an index by
  // scanning the company's rows; in process, one look-up per key on the
  // index costs less there.
  const bool porChave = con && con->PegarTipoCon() == pl::TTipoCon::FireBird;
  const std::string umaChave = std::string(sql.substr(0, sql.rfind("IN ("))) + "= :K";
  for (const auto& [empresa, textos] : porEmpresa) {
    const std::set<std::string> distintos(textos.begin(), textos.end());
    if (porChave) {
      for (const std::string& t : distintos) {
        auto ds = pl::ExecutarSQL(umaChave, pl::Variant(std::vector<pl::Variant>{empresa, t}));
        for (; !ds->Eof(); ds->Next())
          if (!ds->Fields(0)->IsNull()) r.insert({empresa, ChaveComparavel(ds->Fields(0)->AsString())});
      }
      continue;
    }
    pl::ExecutarPorChaves(
        sql, std::vector<pl::Variant>(distintos.begin(), distintos.end()),
        [&, e = empresa](const pl::TnClientDataSet& ds) {
          if (!ds.Fields(0)->IsNull()) r.insert({e, ChaveComparavel(ds.Fields(0)->AsString())});
        },
        {pl::Variant(empresa)});
  }
  return r;
}

}  // namespace staffdesk
