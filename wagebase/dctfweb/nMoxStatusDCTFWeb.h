#pragma once
// Comparison statuses of the DCTFWeb consultation lines, with their captions
// and the indexes of their images (grids and notice tree).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

enum TnStatusDCTFWeb : std::uint8_t {
  sdwDiferente,
  sdwDiferencaCentavos,
  sdwSemProcessamento,
  sdwSemProcessamentoTovaris,
  sdwSemProcessamentoeSocial,
  sdwIgual,
};

class TnMoxStatusDCTFWeb {
 public:
  TnMoxStatusDCTFWeb(std::string descricao, std::uint8_t imagem, std::int16_t imagemDM)
      : FDescricao(std::move(descricao)), FImagem(imagem), FImagemDM(imagemDM) {}
  std::string FDescricao;
  std::uint8_t FImagem;    // image list of the consultation grids
  std::int16_t FImagemDM;  // image list of the screen's notice tree
};

// Status -> caption and images, every status present; owns its values.
// Iteration follows the status order (sdwDiferente first).
class TnMoxStatusesDCTFWeb {
 public:
  using TTabela = std::map<TnStatusDCTFWeb, std::unique_ptr<TnMoxStatusDCTFWeb>>;
  TnMoxStatusesDCTFWeb();

  const TnMoxStatusDCTFWeb& operator[](TnStatusDCTFWeb s) const { return *FTabela.at(s); }
  bool ContainsKey(TnStatusDCTFWeb s) const { return FTabela.count(s) != 0; }
  std::size_t Count() const noexcept { return FTabela.size(); }
  TTabela::const_iterator begin() const { return FTabela.begin(); }
  TTabela::const_iterator end() const { return FTabela.end(); }

 private:
  TTabela FTabela;
};
