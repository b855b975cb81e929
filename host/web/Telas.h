#pragma once
// The menu, the selection bar and the screens' items (through `folha menu`
// and `folha params` children), the look-ups of the panel's items, and the
// stored consultations.
#include <memory>
#include <string>

#include "host/web/ApiComum.h"
#include "host/web/Sessoes.h"

namespace web {

// GET /api/menu (the selection: SelecaoDoPedido).
TResposta Menu(TContexto& ctx, const TPedido& p, const TSessao& s);
// GET /api/menu/busca?texto=...: the menu's screens that answer the words,
// best first.
TResposta BuscaMenu(TContexto& ctx, const TPedido& p, const TSessao& s);
// GET /api/selecao.
TResposta OpcoesSelecao(TContexto& ctx);
// POST /api/selecao.
TResposta DefinirSelecao(TContexto& ctx, TSessoes& sessoes, const TPedido& p, const TSessao& s);
// GET /api/telas/CLASSE (the selection: SelecaoDoPedido).
TResposta ItensDaTela(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe);
// POST /api/telas/CLASSE/avaliar.
TResposta AvaliarTela(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe);
// POST /api/telas/CLASSE/pesquisa/ALIAS ({"grade": G}: ALIAS is a column of grid G).
TResposta Pesquisa(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe,
                   const std::string& alias);
// GET /api/consultas.
TResposta ListaConsultas(TContexto& ctx);
// GET /api/consultas/NOME?PARAM=VALOR... `vaga`: the child's place among
// the look-ups, held while a long answer is written.
TResposta Consulta(TContexto& ctx, const TPedido& p, const std::string& nome,
                   std::shared_ptr<TVagaFilho> vaga);

}  // namespace web
