#include "platform/screens/WebHost.h"

#include "platform/screens/Substitutos.h"

namespace pl {

std::vector<std::string> TnWebHost::SepararMensagem(std::string_view mensagem) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini <= mensagem.size()) {
    const auto p = mensagem.find('|', ini);
    if (p == std::string_view::npos) {
      if (ini < mensagem.size()) r.emplace_back(mensagem.substr(ini));
      break;
    }
    r.emplace_back(mensagem.substr(ini, p - ini));
    ini = p + 1;
  }
  return r;
}

void TnWebHostIndisponivel::AbrirBowser(std::string_view, bool) { RecursoIndisponivel("navegador incorporado"); }
void TnWebHostIndisponivel::ExecutarJS(std::string_view, bool) { RecursoIndisponivel("navegador incorporado"); }

}  // namespace pl
