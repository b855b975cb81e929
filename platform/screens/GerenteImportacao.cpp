/*
 * Reads fixed-width text files into database tables through data modules created by class name.
 * For each queued item, Importar creates the module, asks it for file name, field layout and index
 * columns, and passes each non-blank line through LerLinha, ValidarLinha and Gravar inside that
 * file's transaction. The module is destroyed whether the file succeeds or fails. Items run in the
 * order they were added, and the first failure ends the run.
 */
#include "platform/screens/GerenteImportacao.h"

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/files/FileUtils.h"

namespace pl {

int TnGerenteImportacao::Add(std::string_view classe) {
  itens_.push_back(TnItemImportacao{std::string(classe)});
  return static_cast<int>(itens_.size()) - 1;
}

TnItemImportacao& TnGerenteImportacao::GetItems(int indice) {
  if (indice < 0 || indice >= Count()) throw Exception("Item de importação inexistente: " + std::to_string(indice));
  return itens_[static_cast<std::size_t>(indice)];
}

// The position advances by the declared width even past the end of the line, so a short line gives
// Null for the missing fields. With widths 3 and 5, "001AB" yields "001" and "AB".
TnValoresLinha TnGerenteImportacao::LerLinha(std::string_view linha, const std::vector<TnCampoFixo>& campos) {
  TnValoresLinha r;
  std::size_t pos = 0;
  for (const TnCampoFixo& c : campos) {
    const std::string bruto = pos < linha.size() ? std::string(linha.substr(pos, c.Tamanho)) : std::string();
    pos += static_cast<std::size_t>(c.Tamanho);
    const std::string t = Trim(bruto);
    Variant v;
    if (t.empty()) {
      v = Variant::Null();
    } else if (c.Tipo == TnTipoCampoFixo::Texto) {
      // Cut by bytes first and converted afterwards, because the widths count Windows-1252
      // characters of one byte each and accented letters take more in UTF-8. Only trailing blanks
      // go; leading ones are kept.
      v = Variant(TrimRight(Cp1252ToUtf8(bruto)));
    } else if (c.Tipo == TnTipoCampoFixo::Inteiro) {
      // Eighteen characters always fit in 64 bits, so stoll below cannot overflow. A lone "-" is
      // refused.
      bool ok = t.size() <= 18;
      for (std::size_t i = 0; ok && i < t.size(); ++i) ok = (t[i] >= '0' && t[i] <= '9') || (i == 0 && t[i] == '-' && t.size() > 1);
      if (!ok) throw Exception("campo " + c.Nome + " não é um número inteiro: \"" + t + "\"");
      const long long n = std::stoll(t);
      v = (n >= INT32_MIN && n <= INT32_MAX) ? Variant(static_cast<int>(n)) : Variant(n);
    } else {
      TDateTime d{};
      if (!TryStrToDateTime(t, d)) throw Exception("campo " + c.Nome + " não é uma data: \"" + t + "\"");
      v = Variant::FromDate(d);
    }
    r.emplace_back(c.Nome, std::move(v));
  }
  return r;
}

void TnGerenteImportacao::Importar(std::string_view pasta) {
  mensagens_.clear();
  for (TnItemImportacao& item : itens_) {
    item.Gravados = 0;
    TnComponent* dm = CriarDMNovo(item.Classe);
    try {
      auto* modulo = dynamic_cast<TnDMImportacaoCadastro*>(dm);
      if (!modulo) throw Exception(item.Classe + ": não é um módulo de importação de cadastros.");
      modulo->Importacao = item.ModoImportacao;
      const std::string nome = modulo->ArquivoImportacao();
      const std::string arquivo = JuntarCaminho(pasta, nome);
      if (!ArquivoExiste(arquivo)) throw Exception("Arquivo não encontrado. " + arquivo);
      const std::string conteudo = LerArquivo(arquivo);
      const std::vector<TnCampoFixo> campos = modulo->CamposImportacao();
      const std::vector<std::string> indice = modulo->IndiceImportacao();
      TnDMConexao* con = nDMConexao();
      con->StartTransaction(1);
      // Blank lines are skipped but still counted, so the number in an error matches the file as
      // an editor shows it.
      int numero = 0;
      try {
        std::size_t ini = 0;
        while (ini < conteudo.size()) {
          std::size_t fim = conteudo.find('\n', ini);
          if (fim == std::string::npos) fim = conteudo.size();
          std::string linha = conteudo.substr(ini, fim - ini);
          ini = fim + 1;
          ++numero;
          if (!linha.empty() && linha.back() == '\r') linha.pop_back();
          if (Trim(linha).empty()) continue;
          try {
            // The blank check above guarantees at least one character, which substr(1) needs to
            // drop the leading blank.
            TnValoresLinha valores = LerLinha(std::string_view(linha).substr(1), campos);
            modulo->ValidarLinha(valores);
            modulo->Gravar(valores, indice, true);
            ++item.Gravados;
          } catch (const std::exception& e) {
            // Rethrown with file and line, then caught below to undo the transaction before the
            // module is destroyed.
            throw Exception(nome + ", linha " + std::to_string(numero) + ": " + e.what());
          }
        }
        con->Commit(1);
      } catch (...) {
        con->RollBack(1);
        throw;
      }
      mensagens_.push_back(nome + ": " + std::to_string(item.Gravados) + " registro(s) importado(s).");
    } catch (...) {
      DestruirDMDefinitivo(dm);
      throw;
    }
    DestruirDMDefinitivo(dm);
  }
}

}  // namespace pl
