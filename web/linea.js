// The ticks of the timeline, one per thousandth of its length at most: a log
// of thousands of hands would otherwise fill the page with them. Each stands
// for the first of its moves; [thousandth, move] in the moves' order.
export function primePerMillesimo(mosse, totale) {
  const posti = new Map();
  for (const mossa of mosse) {
    const millesimo = Math.round((1000 * mossa) / Math.max(1, totale));
    if (!posti.has(millesimo)) posti.set(millesimo, mossa);
  }
  return [...posti];
}
